// A library linked whole with only what it declares below it: that it links is the check.

int main() { return 0; }

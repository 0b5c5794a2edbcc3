#pragma once
// The machine's decimal mark, "." or ",", as its number formatting writes numbers. Lengths on
// screen and in the dimension file are written and read with it; a dimension file written on a
// machine with the other mark has that mark turned into this one as it is read.

namespace hxr4c {

class DecimalMark {
public:
    constexpr explicit DecimalMark(char symbol = '.') : symbol_(symbol) {}

    constexpr char symbol() const { return symbol_; }
    // The other one of "." and ",".
    constexpr char other() const { return symbol_ == '.' ? ',' : '.'; }

    friend constexpr bool operator==(DecimalMark, DecimalMark) = default;

private:
    char symbol_;
};

}  // namespace hxr4c

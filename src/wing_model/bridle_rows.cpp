/*
 * Decides where each row's brake boxes start, and hides the length fields and brake boxes past the
 * number of bridles in use.
 */
#include "wing_model/bridle_rows.h"

namespace hxr4c {

int first_brake_entry(Row row) { return row == Row::A ? 6 : 4; }

void show_bridles_in_use(Form& form, Row row, int count) {
    for (int j = 0; j < entry_count(length_field(row)); ++j) {
        form.field({length_field(row), j}).visible = j < count;
        form.check({brake_check(row), j}).visible = j < count;
    }
}

}  // namespace hxr4c

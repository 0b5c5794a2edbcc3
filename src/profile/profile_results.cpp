#include "profile/profile_results.h"

namespace hxr4c {

RowView ProfileResults::row(Row r) {
    switch (r) {
        case Row::A: return A.view();
        case Row::B: return B.view();
        case Row::C: break;
    }
    return C.view();
}

ConstRowView ProfileResults::row(Row r) const {
    switch (r) {
        case Row::A: return A.view();
        case Row::B: return B.view();
        case Row::C: break;
    }
    return C.view();
}

}  // namespace hxr4c

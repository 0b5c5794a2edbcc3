#include "wing_model/wing_model.h"

namespace hxr4c {

std::int16_t& WingModel::bridles(Row row) {
    switch (row) {
        case Row::A: return A_bridles;
        case Row::B: return B_bridles;
        case Row::C: break;
    }
    return C_bridles;
}

std::int16_t WingModel::bridles(Row row) const {
    return const_cast<WingModel*>(this)->bridles(row);
}

std::span<double> WingModel::length_ref(Row row) {
    switch (row) {
        case Row::A: return A_length_ref;
        case Row::B: return B_length_ref;
        case Row::C: break;
    }
    return C_length_ref;
}

std::span<const double> WingModel::length_ref(Row row) const {
    return const_cast<WingModel*>(this)->length_ref(row);
}

std::span<double> WingModel::length_std(Row row) {
    switch (row) {
        case Row::A: return A_length_std;
        case Row::B: return B_length_std;
        case Row::C: break;
    }
    return C_length_std;
}

std::span<const double> WingModel::length_std(Row row) const {
    return const_cast<WingModel*>(this)->length_std(row);
}

double& WingModel::pri_ref(Row row) {
    switch (row) {
        case Row::A: return A_pri_ref;
        case Row::B: return B_pri_ref;
        case Row::C: break;
    }
    return C_pri_ref;
}

}  // namespace hxr4c

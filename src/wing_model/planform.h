#pragma once
// The planform dimensions of the kite, each with its reference at the reference master size, in
// the order the dimension file lists them (I, which the window hides, is never written).

#include <array>

#include "wing_model/controls.h"
#include "wing_model/wing_model.h"

namespace hxr4c {

struct PlanformDimension {
    FieldName field;
    double WingModel::*reference;
};

inline constexpr std::array<PlanformDimension, 13> kPlanform = {{
    {FieldName::A, &WingModel::A_ref},
    {FieldName::B, &WingModel::B_ref},
    {FieldName::C, &WingModel::C_ref},
    {FieldName::D, &WingModel::D_ref},
    {FieldName::E, &WingModel::E_ref},
    {FieldName::F, &WingModel::F_ref},
    {FieldName::G, &WingModel::G_ref},
    {FieldName::H, &WingModel::H_ref},
    {FieldName::K, &WingModel::K_ref},
    {FieldName::L, &WingModel::L_ref},
    {FieldName::M, &WingModel::M_ref},
    {FieldName::N, &WingModel::N_ref},
    {FieldName::T, &WingModel::T_ref},
}};

}  // namespace hxr4c

#include "wing_model/scaling.h"

#include "wing_model/number_text.h"

namespace hxr4c {

void rescale_from_A(Kite& kite) {
    const WingModel& m = kite.model;
    const auto a = kite.try_number({FieldName::A});
    // A size that shows as 0.00 scales every dimension to nothing while A itself falls back to
    // its reference: it counts as no size at all, as a typed 0 does.
    const auto shown = a ? parse_number(kite.format(*a), kite.mark.symbol()) : std::nullopt;
    if (!shown || *shown == 0) {
        kite.write(FieldName::A, kite.format(m.A_ref));
        kite.plot_Click();
        return;
    }
    kite.write(FieldName::A, kite.format(*a));

    // The size is read again from A before each field, as each write may run other handling.
    const auto scaled = [&](double reference) {
        return kite.format(kite.number(FieldName::A) / m.A_ref * reference);
    };
    kite.write(FieldName::H, scaled(m.H_ref));
    kite.write(FieldName::B, scaled(m.B_ref));
    kite.write(FieldName::E, scaled(m.E_ref));
    kite.write(FieldName::F, kite.format(kite.number(FieldName::A)));
    kite.write(FieldName::G, scaled(m.G_ref));
    kite.write(FieldName::C, scaled(m.C_ref));
    kite.write(FieldName::I, scaled(m.I_ref));
    kite.write(FieldName::T, scaled(m.T_ref));
    kite.write(FieldName::D, scaled(m.D_ref));
    kite.write(FieldName::K, scaled(m.K_ref));
    kite.write(FieldName::L, scaled(m.L_ref));
    kite.write(FieldName::M, scaled(m.M_ref));
    kite.write(FieldName::N, scaled(m.N_ref));
    kite.write(FieldName::A_pri, scaled(m.A_pri_ref));
    kite.write(FieldName::B_pri, scaled(m.B_pri_ref));
    kite.write(FieldName::C_pri, scaled(m.C_pri_ref));
    for (const Row row : kRows) {
        for (int i = 0; i < m.bridles(row); ++i) {
            // Each write rescales the reference slot from the rounded text (a small drift).
            kite.write({length_field(row), i},
                       scaled(kite.model.length_ref(row)[static_cast<size_t>(i)]));
        }
    }
    kite.write(FieldName::A_A, scaled(m.A_A_ref));
    kite.write(FieldName::B_B, scaled(m.B_B_ref));
    kite.write(FieldName::C_C, scaled(m.C_C_ref));

    const double area = kite.number(FieldName::A) * kite.number(FieldName::D) / 10000;
    kite.write(FieldName::surface, kite.format(area));
    kite.plot_Click();
}

}  // namespace hxr4c

#include "wing_model/startup.h"

#include <algorithm>

#include "wing_model/built_in_kite.h"

namespace hxr4c {

namespace {

// Fills a row's reference slots, then writes each live field and keeps what it shows as the
// row's standard length.
template <size_t N>
void fill_row(Kite& kite, Row row, const double (&start)[N]) {
    WingModel& m = kite.model;
    std::copy(std::begin(start), std::end(start), m.length_ref(row).begin());
    for (int i = 0; i < m.bridles(row); ++i) {
        const FieldId id{length_field(row), i};
        kite.write(id, kite.format(m.length_ref(row)[static_cast<size_t>(i)]));
        m.length_std(row)[static_cast<size_t>(i)] = kite.number(id);
    }
}

}  // namespace

void Form_Load(Kite& kite, const std::string& program_folder) {
    WingModel& m = kite.model;
    m.help_file = program_folder + "/Vaxo_HXR4C_calculator.html";

    m.B_ref = 276.0 / 3;
    m.B_bridles = 6;
    m.C_bridles = 6;
    m.A_bridles = 12;
    m.A_pri_ref = m.B_pri_ref = m.C_pri_ref = 88.5;
    m.A_ref = 138.0;
    m.H_ref = 12.0;
    m.K_ref = 2.3;
    m.L_ref = m.B_ref / 6;

    kite.form.extra_dart.visible = true;

    m.F_ref = m.A_ref;
    m.G_ref = m.C_ref = 57.16;
    m.E_ref = 149.37;
    m.D_ref = m.B_ref + 114.32;
    m.I_ref = 93.02;
    m.T_ref = 6.0;
    m.M_ref = 11.46;
    m.N_ref = 4.97;

    kite.write(FieldName::H, kite.format(m.H_ref));
    kite.write(FieldName::A, kite.format(m.A_ref));
    kite.write(FieldName::B, kite.format(m.B_ref));
    kite.write(FieldName::E, kite.format(m.E_ref));
    kite.write(FieldName::F, kite.format(m.A_ref));
    kite.write(FieldName::G, kite.format(m.G_ref));
    kite.write(FieldName::C, kite.format(m.C_ref));
    kite.write(FieldName::I, kite.format(m.I_ref));
    kite.form.field({FieldName::I}).visible = false;
    kite.write(FieldName::T, kite.format(m.T_ref));
    kite.write(FieldName::D, kite.format(m.D_ref));
    kite.write(FieldName::K, kite.format(m.K_ref));
    kite.write(FieldName::L, kite.format(m.L_ref));
    kite.write(FieldName::M, kite.format(m.M_ref));
    kite.write(FieldName::N, kite.format(m.N_ref));

    fill_row(kite, Row::A, kBuiltInA);
    fill_row(kite, Row::B, kBuiltInB);
    fill_row(kite, Row::C, kBuiltInC);

    kite.write(FieldName::A_pri, kite.format(88.5));
    kite.write(FieldName::B_pri, kite.format(88.5));
    kite.write(FieldName::C_pri, kite.format(88.5));

    kite.write(FieldName::A_A, kite.format(m.A_ref / m.A_bridles));
    kite.write(FieldName::B_B, kite.format(kite.number(FieldName::F) / m.B_bridles));
    kite.write(FieldName::C_C, kite.format(19));
    kite.write({FieldName::handle, 0}, kite.format(25));
    kite.write(FieldName::surface, kite.format(m.A_ref * kite.number(FieldName::D) / 10000));

    m.C_C_ref = kite.number(FieldName::C_C);
    m.B_B_ref = kite.number(FieldName::B_B);
    m.A_A_ref = kite.number(FieldName::A_A);
}

}  // namespace hxr4c

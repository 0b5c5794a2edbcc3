#pragma once
// The bridle lengths of the built-in kite at the reference master size, slot 0 upward. Rows B
// and C hold more than their start counts use: the extra entries wait hidden in the window.

namespace hxr4c {

inline constexpr double kBuiltInA[] = {162.9,  168.9,  170.4,  170.4,  169.79, 168.89,
                                       167.79, 166.89, 166.39, 166.39, 158.4,  152.39};
inline constexpr double kBuiltInB[] = {159.49, 155.47, 150.39, 144.85, 137.7, 129.6};
inline constexpr double kBuiltInC[] = {165.69, 163.18, 161.16, 159.65,
                                       150.19, 139.15, 152.71, 144.51};

}  // namespace hxr4c

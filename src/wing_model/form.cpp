/*
 * Stores each kind of control, fields, check boxes and labels, in its own flat vector. A name's
 * entries sit in one block, which starts after the entries of all the names before it; these
 * starts are computed at compile time, and an id's position is its block's start plus its index.
 * The lists of all ids are built in the same order, so entry k of all_fields() is fields_[k].
 */
#include "wing_model/form.h"

#include <stdexcept>

namespace hxr4c {

namespace {

template <typename Id, typename Name, int Count>
std::vector<Id> enumerate_ids() {
    std::vector<Id> ids;
    for (int n = 0; n < Count; ++n) {
        const auto name = static_cast<Name>(n);
        for (int i = 0; i < entry_count(name); ++i) {
            ids.push_back(Id{name, i});
        }
    }
    return ids;
}

// Where each name's entries start in the flat store: after all entries of the names before it.
template <typename Name, int Count>
constexpr std::array<size_t, Count> entry_offsets() {
    std::array<size_t, Count> offsets{};
    size_t offset = 0;
    for (int n = 0; n < Count; ++n) {
        offsets[static_cast<size_t>(n)] = offset;
        // For fields, the 23 scalars take positions 0 to 22, so A_length starts at 23, B_length at
        // 35, C_length at 41 and handle at 49, 50 entries in all.
        offset += static_cast<size_t>(entry_count(static_cast<Name>(n)));
    }
    return offsets;
}

constexpr auto kFieldOffsets = entry_offsets<FieldName, kFieldNameCount>();
constexpr auto kCheckOffsets = entry_offsets<CheckName, kCheckNameCount>();
constexpr auto kLabelOffsets = entry_offsets<LabelName, kLabelNameCount>();

constexpr size_t offset_of(FieldName name) { return kFieldOffsets[static_cast<size_t>(name)]; }
constexpr size_t offset_of(CheckName name) { return kCheckOffsets[static_cast<size_t>(name)]; }
constexpr size_t offset_of(LabelName name) { return kLabelOffsets[static_cast<size_t>(name)]; }

template <typename Name>
size_t flat_index(Name name, int index) {
    // An index outside the name's entries throws std::out_of_range, not RunFailure, so a bad id
    // cannot reach into a neighbouring name's block.
    if (index < 0 || index >= entry_count(name)) {
        throw std::out_of_range("control entry out of range: " + std::string(base_name(name)));
    }
    return offset_of(name) + static_cast<size_t>(index);
}

}  // namespace

const std::vector<FieldId>& Form::all_fields() {
    // Built once, on first use; the constructor sizes the vectors from these lists.
    static const auto ids = enumerate_ids<FieldId, FieldName, kFieldNameCount>();
    return ids;
}

const std::vector<CheckId>& Form::all_checks() {
    static const auto ids = enumerate_ids<CheckId, CheckName, kCheckNameCount>();
    return ids;
}

const std::vector<LabelId>& Form::all_labels() {
    static const auto ids = enumerate_ids<LabelId, LabelName, kLabelNameCount>();
    return ids;
}

Form::Form()
    : fields_(all_fields().size()), checks_(all_checks().size()), labels_(all_labels().size()) {}

TextField& Form::field(FieldId id) { return fields_[flat_index(id.name, id.index)]; }
const TextField& Form::field(FieldId id) const { return fields_[flat_index(id.name, id.index)]; }
CheckBox& Form::check(CheckId id) { return checks_[flat_index(id.name, id.index)]; }
const CheckBox& Form::check(CheckId id) const { return checks_[flat_index(id.name, id.index)]; }
Label& Form::label(LabelId id) { return labels_[flat_index(id.name, id.index)]; }
const Label& Form::label(LabelId id) const { return labels_[flat_index(id.name, id.index)]; }

}  // namespace hxr4c

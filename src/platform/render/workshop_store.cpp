#include "platform/render/workshop_store.h"

#include <QSettings>

namespace hxr4c {

namespace {

constexpr const char* kKey = "line_ends";
constexpr const char* kMaterialsKey = "materials";

}  // namespace

WorkshopSettings read_workshop_settings() {
    const QSettings store(QStringLiteral("hxr4c"), QStringLiteral("workshop"));
    const auto parsed = parse_workshop_settings(store.value(kKey).toString().toStdString());
    // Settings spoiled by hand are forgotten rather than half used.
    const auto* settings = std::get_if<WorkshopSettings>(&parsed);
    return settings != nullptr ? *settings : WorkshopSettings{};
}

void keep_workshop_settings(const WorkshopSettings& settings) {
    QSettings store(QStringLiteral("hxr4c"), QStringLiteral("workshop"));
    store.setValue(kKey, QString::fromStdString(workshop_settings_text(settings)));
    store.sync();
}

Materials read_materials() {
    const QSettings store(QStringLiteral("hxr4c"), QStringLiteral("workshop"));
    const auto parsed = parse_materials(store.value(kMaterialsKey).toString().toStdString());
    const auto* materials = std::get_if<Materials>(&parsed);
    return materials != nullptr ? *materials : Materials{};
}

void keep_materials(const Materials& materials) {
    QSettings store(QStringLiteral("hxr4c"), QStringLiteral("workshop"));
    store.setValue(kMaterialsKey, QString::fromStdString(materials_text(materials)));
    store.sync();
}

}  // namespace hxr4c

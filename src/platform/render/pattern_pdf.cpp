#include "platform/render/pattern_pdf.h"

#include <QBuffer>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "platform/render/pattern_painting.h"
#include "wing_model/phrase.h"
#include "wing_model/translatable.h"

namespace hxr4c {

namespace {

constexpr int kDotsPerInch = 1200;
constexpr double kUnitsPerMm = kDotsPerInch / 25.4;

}  // namespace

Paper home_paper() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? Paper::Letter
                                                                              : Paper::A4;
}

std::string pattern_pdf(const Pattern& pattern, Paper paper, const Translate& translate) {
    const Tiling tiling = tile(pattern, paper);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kDotsPerInch);
        writer.setTitle(QString::fromStdString(
            fill_phrase(translated(translate, "hxr4c::Pattern",
                                   HXR4C_TRANSLATABLE("hxr4c::Pattern", "%1, canopy pattern")),
                        {pattern.kite_name})));
        writer.setCreator(QStringLiteral("hxr4c"));
        const QPageSize size =
            paper == Paper::A4   ? QPageSize(QPageSize::A4)
            : paper == Paper::A3 ? QPageSize(QPageSize::A3)
            : paper == Paper::Letter
                ? QPageSize(QPageSize::Letter)
                : QPageSize(QSizeF(tiling.paper.width_mm, tiling.paper.height_mm),
                            QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
        writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                         QPageLayout::Millimeter));
        QPainter painter(&writer);
        PagePainter page(painter, kUnitsPerMm, &writer);
        print_pattern(page, pattern, tiling, paper, translate);
    }
    return bytes.toStdString();
}

}  // namespace hxr4c

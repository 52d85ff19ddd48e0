#include "editor/viewpalette.h"

#include <cmath>

namespace {

constexpr double wantedContrast = 4.5;

// One row per colour class, in the order of ColourClass: on a light background, on a dark one.
struct ClassColours {
    QRgb onLight;
    QRgb onDark;
};
constexpr ClassColours classColours[colourClassCount] = {
    {0x000000, 0xf0f0f0}, // plain
    {0x0000c0, 0x8cc8ff}, // tag name
    {0x8b008b, 0xffb0f0}, // attribute name
    {0x006000, 0xa8f0a0}, // attribute value
    {0x505050, 0xc0c0c0}, // comment
    {0x803800, 0xffc890}, // entity
    {0x503890, 0xd0c0ff}, // doctype
    {0x005858, 0x90f0f0}, // include
    {0x0000c0, 0x8cc8ff}, // selector
    {0x8b008b, 0xffb0f0}, // property
    {0x006000, 0xa8f0a0}, // value
    {0x803800, 0xffc890}, // at-rule
    {0x0000c0, 0x8cc8ff}, // keyword
    {0x006000, 0xa8f0a0}, // string
    {0x803800, 0xffc890}, // number
    {0xa00000, 0xffa0a0}, // ASP delimiter
};

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

QColor mixed(const QColor &from, const QColor &to, double share)
{
    const auto mix = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()));
}

} // namespace

double relativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ViewPalette paletteForBackground(const QColor &background)
{
    // Black or white, whichever stands out more, is where every colour may be pushed.
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const bool light = contrastRatio(background, black) >= contrastRatio(background, white);
    const QColor extreme = light ? black : white;
    ViewPalette palette;
    for (int i = 0; i < colourClassCount; ++i) {
        const QColor base = QColor::fromRgb(light ? classColours[i].onLight : classColours[i].onDark);
        QColor colour = base;
        for (int step = 1; step <= 20 && contrastRatio(colour, background) < wantedContrast; ++step)
            colour = mixed(base, extreme, step / 20.0);
        palette[std::size_t(i)] = colour;
    }
    return palette;
}

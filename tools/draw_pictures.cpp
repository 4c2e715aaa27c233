// Draws the bundle's three pictures into the folder given as the only
// argument: LinesSmall.png (the emblem), Vesk6.png (the about window's banner)
// and Vesk8.png (the calculator window's banner).
//
// The output must not depend on the machine's font setup, so the fonts are
// loaded from their files and sized in pixels, with hinting off.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QString>

#include <cstdio>
#include <functional>

namespace {

const QColor kDarkRed(0x99, 0x00, 0x00);
const QColor kPaleYellow(0xFF, 0xFF, 0xEA);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kGrey(0x5C, 0x5C, 0x5C);
const QColor kAxisGrey(0x8A, 0x7A, 0x6A);

const QString kName = QStringLiteral("Noverra");
const QString kTagline = QStringLiteral("Posttest probability calculator");

const char* const kFontFolder = "/usr/share/fonts/truetype/dejavu/";

struct Fonts {
    QString serifBold;
    QString sans;
};

// The family of a font file, or an empty text when it cannot be loaded.
QString LoadFamily(const char* fileName)
{
    const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(kFontFolder) + QString::fromUtf8(fileName));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        std::fprintf(stderr, "draw_pictures: cannot load the font %s%s\n", kFontFolder, fileName);
        return {};
    }
    return families.first();
}

QFont PixelFont(const QString& family, int pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// A nomogram in miniature: three scales, and the straight line that carries
// a pretest probability through a likelihood ratio to the posttest
// probability. Drawn in `area`, with strokes scaled to its size.
void DrawNomogram(QPainter& painter, const QRectF& area)
{
    const qreal unit = area.width() / 100.0;
    const qreal top = area.top() + 4 * unit;
    const qreal bottom = area.bottom() - 4 * unit;
    const qreal xs[3] = {area.left() + 18 * unit, area.center().x(), area.right() - 18 * unit};

    painter.setPen(QPen(kAxisGrey, 2 * unit, Qt::SolidLine, Qt::FlatCap));
    for (const qreal x : xs) {
        painter.drawLine(QPointF(x, top), QPointF(x, bottom));
        for (int tick = 0; tick <= 6; ++tick) {
            const qreal y = top + (bottom - top) * tick / 6.0;
            const qreal half = (tick % 3 == 0 ? 6 : 3.5) * unit;
            painter.drawLine(QPointF(x - half, y), QPointF(x + half, y));
        }
    }

    const qreal height = bottom - top;
    const QPointF points[3] = {{xs[0], top + 0.80 * height}, {xs[1], top + 0.52 * height}, {xs[2], top + 0.24 * height}};
    painter.setPen(QPen(kDarkRed, 3.5 * unit, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(points[0], points[2]);
    painter.setPen(QPen(kDarkRed, 2 * unit));
    painter.setBrush(kWhite);
    for (const QPointF& point : points) painter.drawEllipse(point, 5 * unit, 5 * unit);
}

// The pale-yellow panel with the dark-red frame, as on the calculator window.
void DrawPanel(QPainter& painter, const QRectF& area, qreal border, qreal radius)
{
    painter.setPen(QPen(kDarkRed, border));
    painter.setBrush(kPaleYellow);
    const qreal inset = border / 2;
    painter.drawRoundedRect(area.adjusted(inset, inset, -inset, -inset), radius, radius);
}

void DrawLinesSmall(QPainter& painter, const Fonts& fonts)
{
    DrawPanel(painter, QRectF(0, 0, 101, 101), 2, 12);
    DrawNomogram(painter, QRectF(14, 9, 73, 64));
    painter.setPen(kDarkRed);
    painter.setFont(PixelFont(fonts.serifBold, 15, true));
    painter.drawText(QRectF(0, 74, 101, 20), Qt::AlignCenter, kName);
}

void DrawVesk6(QPainter& painter, const Fonts& fonts)
{
    const QFont nameFont = PixelFont(fonts.serifBold, 36, true);
    painter.setFont(nameFont);
    painter.setPen(kDarkRed);
    const QRectF nameBox(0, 2, 433, 44);
    painter.drawText(nameBox, Qt::AlignCenter, kName);

    // Rules to either side of the name, level with its middle.
    const qreal nameHalfWidth = QFontMetricsF(nameFont).horizontalAdvance(kName) / 2;
    const qreal ruleY = 27.5;
    const qreal gap = 16;
    painter.setPen(QPen(kDarkRed, 1));
    painter.drawLine(QPointF(24, ruleY), QPointF(216.5 - nameHalfWidth - gap, ruleY));
    painter.drawLine(QPointF(216.5 + nameHalfWidth + gap, ruleY), QPointF(409, ruleY));

    painter.setPen(kGrey);
    painter.setFont(PixelFont(fonts.sans, 13, false));
    painter.drawText(QRectF(0, 46, 433, 18), Qt::AlignCenter, kTagline);
}

// The banner lines up with the window's panel and buttons, which span x 20
// to 560 in the banner's coordinates. Its lowest rows stay empty: the
// calculator window lays its copyright line over them while the mouse is on
// the banner.
void DrawVesk8(QPainter& painter, const Fonts& fonts)
{
    DrawPanel(painter, QRectF(20, 5, 74, 74), 2, 10);
    DrawNomogram(painter, QRectF(28, 12, 58, 58));

    painter.setPen(kDarkRed);
    painter.setFont(PixelFont(fonts.serifBold, 44, true));
    painter.drawText(QRectF(110, 2, 450, 52), Qt::AlignLeft | Qt::AlignVCenter, kName);

    painter.setPen(QPen(kDarkRed, 2));
    painter.drawLine(QPointF(112, 57), QPointF(560, 57));

    painter.setPen(kGrey);
    painter.setFont(PixelFont(fonts.sans, 15, false));
    painter.drawText(QRectF(112, 60, 448, 20), Qt::AlignLeft | Qt::AlignVCenter, kTagline);
}

bool WritePicture(const QDir& folder, const char* fileName, int width, int height,
                  const std::function<void(QPainter&)>& draw)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kWhite);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        draw(painter);
    }
    const QString path = folder.filePath(QString::fromUtf8(fileName));
    if (image.save(path, "PNG")) return true;
    std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_pictures OUTPUT_FOLDER\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    const Fonts fonts{LoadFamily("DejaVuSerif-Bold.ttf"), LoadFamily("DejaVuSans.ttf")};
    if (fonts.serifBold.isEmpty() || fonts.sans.isEmpty()) return 1;

    const bool written =
        WritePicture(folder, "LinesSmall.png", 101, 101, [&](QPainter& p) { DrawLinesSmall(p, fonts); }) &&
        WritePicture(folder, "Vesk6.png", 433, 67, [&](QPainter& p) { DrawVesk6(p, fonts); }) &&
        WritePicture(folder, "Vesk8.png", 580, 97, [&](QPainter& p) { DrawVesk8(p, fonts); });
    return written ? 0 : 1;
}

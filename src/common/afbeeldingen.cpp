/*
 * Draws the program's 16 x 16 icons with QPainter at run time instead of loading them from files.
 * Small shape helpers (tick, cross, envelope, arrow, letter, sheets, paperclip, telephone, pencil)
 * are combined inside lambdas handed to teken. teken gives each lambda a fresh transparent pixmap
 * and an antialiased painter. maak_hoofdlijst starts from aantal_hoofdafbeeldingen blank pictures
 * and overwrites only the indexes it draws; maak_vergelijkingslijst appends four pictures in
 * order. The public functions return either a new list per call or one heap copy built on first
 * use and kept for good. grid_hoofdlijst prefers the main window's Images.
 */
#include "afbeeldingen.h"

#include "main/u_s.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace afbeeldingen {
namespace {

// Every coordinate in the helpers assumes this side length; kruis and the blank pixmap are
// computed from it.
constexpr int zijde = 16;

// A transparent base, so unused indexes and the corners around each shape show whatever lies
// behind the icon.
QPixmap leeg()
{
    QPixmap p(zijde, zijde);
    p.fill(Qt::transparent);
    return p;
}

// Every picture passes through here, so each gets the same blank base and antialiasing; the
// caller's lambda only draws.
QPixmap teken(const std::function<void(QPainter&)>& tekenaar)
{
    QPixmap p = leeg();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    tekenaar(g);
    return p;
}

// The stroke pen for every shape here; letter instead sets a plain colour pen for its text.
QPen pen(const QColor& kleur, double breedte)
{
    QPen p(kleur, breedte);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// A tick through (3,8.5), (6.5,12) and (13,4). verschuiving shifts all three points: (2,2) at
// index 23 moves it to (5,10.5), (8.5,14) and (15,6), over the lower right of the smaller
// envelope.
void vinkje(QPainter& g, const QColor& kleur, QPointF verschuiving = {})
{
    g.setPen(pen(kleur, 2.2));
    g.setBrush(Qt::NoBrush);
    const QPointF punten[] = {QPointF(3, 8.5) + verschuiving, QPointF(6.5, 12) + verschuiving,
                              QPointF(13, 4) + verschuiving};
    g.drawPolyline(punten, 3);
}

// Two diagonals inset by rand from every edge. With the default 3.5 they run from (3.5,3.5) to
// (12.5,12.5) and from (12.5,3.5) to (3.5,12.5). Index 2 passes rand 5 to keep the cross inside
// its red square.
void kruis(QPainter& g, const QColor& kleur, double breedte = 2.5, double rand = 3.5)
{
    g.setPen(pen(kleur, breedte));
    g.drawLine(QPointF(rand, rand), QPointF(zijde - rand, zijde - rand));
    g.drawLine(QPointF(zijde - rand, rand), QPointF(rand, zijde - rand));
}

// The flap is a V from both top corners down to the centre at 60% of the height. For the default
// rect (1.5,3.5,13,9), its point lies at (8, 3.5 + 9 × 0.6) = (8, 8.9).
void envelop(QPainter& g, const QColor& vulling, const QRectF& r = QRectF(1.5, 3.5, 13, 9))
{
    g.setPen(pen(QColor(70, 70, 70), 1));
    g.setBrush(vulling);
    g.drawRect(r);
    const QPointF klep[] = {r.topLeft(), QPointF(r.center().x(), r.top() + r.height() * 0.6),
                            r.topRight()};
    g.drawPolyline(klep, 3);
}

// The shaft runs from 2 to 13.5 for a right arrow, or from 14 to 2.5 for a left one. kop is the
// barbs' horizontal offset back from the tip, so a right arrow's barbs end at (9, y-4) and (9,
// y+4).
void pijl(QPainter& g, const QColor& kleur, bool naarRechts, double y = 8)
{
    g.setPen(pen(kleur, 2.2));
    const double van = naarRechts ? 2 : 14;
    const double naar = naarRechts ? 13.5 : 2.5;
    const double kop = naarRechts ? -4.5 : 4.5;
    g.drawLine(QPointF(van, y), QPointF(naar, y));
    g.drawLine(QPointF(naar, y), QPointF(naar + kop, y - 4));
    g.drawLine(QPointF(naar, y), QPointF(naar + kop, y + 4));
}

// Bold text of the given pixel size, centred in r; the pen is a plain colour rather than one from
// pen().
void letter(QPainter& g, const QRectF& r, const QString& tekst, const QColor& kleur,
            int pixels = 10)
{
    QFont f;
    f.setPixelSize(pixels);
    f.setBold(true);
    g.setFont(f);
    g.setPen(kleur);
    g.drawText(r, Qt::AlignCenter, tekst);
}

// Circle with a rim darkened by darker(140) and a centred white letter. The text rect is one pixel
// shorter than the side, so the letter centres at y 7.5 instead of 8.
void rondje_met_letter(QPainter& g, const QColor& vulling, const QString& tekst)
{
    g.setPen(pen(vulling.darker(140), 1));
    g.setBrush(vulling);
    g.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    letter(g, QRectF(0, 0, zijde, zijde - 1), tekst, Qt::white);
}

// Ruled lines at y = 5, 8 and 11; the loop ends once y passes 11.
void memoblad(QPainter& g, const QColor& vulling = QColor(255, 236, 120))
{
    g.setPen(pen(QColor(150, 120, 20), 1));
    g.setBrush(vulling);
    g.drawRect(QRectF(2.5, 1.5, 11, 13));
    g.setPen(pen(QColor(120, 100, 40), 1));
    for (double y = 5; y <= 11; y += 3)
        g.drawLine(QPointF(4.5, y), QPointF(11.5, y));
}

// Page outline with its top right corner cut from (9.5,1.5) to (12.5,4.5). The two extra lines
// then draw the folded flap of that corner.
void documentblad(QPainter& g)
{
    QPainterPath blad;
    blad.moveTo(3.5, 1.5);
    blad.lineTo(9.5, 1.5);
    blad.lineTo(12.5, 4.5);
    blad.lineTo(12.5, 14.5);
    blad.lineTo(3.5, 14.5);
    blad.closeSubpath();
    g.setPen(pen(QColor(60, 60, 90), 1));
    g.setBrush(Qt::white);
    g.drawPath(blad);
    g.drawLine(QPointF(9.5, 1.5), QPointF(9.5, 4.5));
    g.drawLine(QPointF(9.5, 4.5), QPointF(12.5, 4.5));
}

// One unfilled path. Qt draws positive sweep angles counter-clockwise, so the three -180 sweeps
// here turn the wire clockwise at each bend.
void paperclip(QPainter& g)
{
    QPainterPath p;
    p.moveTo(10, 5);
    p.lineTo(10, 12);
    p.arcTo(QRectF(6, 10, 4, 4), 0, -180);
    p.lineTo(6, 3.5);
    p.arcTo(QRectF(6, 1.5, 6, 4), 180, -180);
    p.lineTo(12, 12.5);
    p.arcTo(QRectF(4, 9.5, 8, 6), 0, -180);
    p.lineTo(4, 6);
    g.setPen(pen(QColor(90, 90, 110), 1.4));
    g.setBrush(Qt::NoBrush);
    g.drawPath(p);
}

// A filled rounded base, a handset drawn as a thick cubic curve above it, and three white dots on
// the base.
void telefoon(QPainter& g)
{
    g.setPen(pen(QColor(30, 30, 30), 1));
    g.setBrush(QColor(60, 60, 60));
    g.drawRoundedRect(QRectF(2.5, 8.5, 11, 6), 2, 2);
    QPainterPath hoorn;
    hoorn.moveTo(1.5, 6);
    hoorn.cubicTo(3, 1.5, 13, 1.5, 14.5, 6);
    g.setPen(pen(QColor(30, 30, 30), 3));
    g.setBrush(Qt::NoBrush);
    g.drawPath(hoorn);
    g.setPen(pen(Qt::white, 1));
    g.drawPoint(QPointF(6, 11.5));
    g.drawPoint(QPointF(8, 11.5));
    g.drawPoint(QPointF(10, 11.5));
}

// The body is a quadrilateral along the diagonal from upper right to lower left; a wood-coloured
// triangle at (1.5,14.5) forms the tip.
void potlood(QPainter& g, const QColor& kleur)
{
    g.setPen(pen(kleur.darker(150), 1));
    g.setBrush(kleur);
    const QPointF lijf[] = {QPointF(11, 2), QPointF(14, 5), QPointF(6, 13), QPointF(3, 10)};
    g.drawPolygon(lijf, 4);
    g.setBrush(QColor(230, 200, 150));
    const QPointF punt[] = {QPointF(3, 10), QPointF(6, 13), QPointF(1.5, 14.5)};
    g.drawPolygon(punt, 3);
}

// Starts as aantal_hoofdafbeeldingen (70) blank pictures so every index from 0 to 69 exists; only
// the indexes assigned below are drawn.
QList<QPixmap> maak_hoofdlijst()
{
    QList<QPixmap> lijst;
    for (int i = 0; i < aantal_hoofdafbeeldingen; ++i)
        lijst << leeg();

    lijst[2] = teken([](QPainter& g) {
        g.setPen(pen(QColor(150, 0, 0), 1));
        g.setBrush(QColor(210, 40, 40));
        g.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
        kruis(g, Qt::white, 2, 5);
    });
    lijst[6] = teken([](QPainter& g) { vinkje(g, QColor(0, 150, 0)); });
    lijst[16] = teken([](QPainter& g) {
        g.setPen(pen(QColor(90, 50, 20), 1));
        g.setBrush(QColor(170, 110, 60));
        g.drawRect(QRectF(2.5, 1.5, 7, 13));
        pijl(g, QColor(0, 110, 0), true, 8);
    });
    lijst[17] = teken([](QPainter& g) {
        documentblad(g);
        letter(g, QRectF(3, 3, 10, 12), QStringLiteral("1"), QColor(0, 70, 160), 9);
    });
    lijst[19] = teken([](QPainter& g) { rondje_met_letter(g, QColor(30, 90, 200), "b"); });
    lijst[20] = teken([](QPainter& g) { rondje_met_letter(g, QColor(230, 120, 0), "z"); });
    lijst[21] = teken([](QPainter& g) { pijl(g, QColor(0, 140, 0), true); });
    lijst[22] = teken([](QPainter& g) { envelop(g, QColor(235, 235, 235)); });
    lijst[23] = teken([](QPainter& g) {
        envelop(g, QColor(255, 250, 220), QRectF(1.5, 2.5, 11, 8));
        vinkje(g, QColor(0, 150, 0), QPointF(2, 2));
    });
    lijst[24] = teken([](QPainter& g) { paperclip(g); });
    lijst[25] = teken([](QPainter& g) { pijl(g, QColor(0, 80, 200), false); });
    lijst[26] = teken([](QPainter& g) { potlood(g, QColor(60, 170, 60)); });
    // The pencil of index 26 in grey, with a red diagonal from (2,2) to (14,14) across it.
    lijst[27] = teken([](QPainter& g) {
        potlood(g, QColor(170, 170, 170));
        g.setPen(pen(QColor(200, 0, 0), 1.6));
        g.drawLine(QPointF(2, 2), QPointF(14, 14));
    });
    lijst[31] = teken([](QPainter& g) { kruis(g, QColor(210, 0, 0)); });
    lijst[33] = teken([](QPainter& g) {
        g.setPen(pen(QColor(0, 110, 190), 2.2));
        g.drawLine(QPointF(8, 13), QPointF(8, 3));
        g.drawLine(QPointF(8, 3), QPointF(4, 7));
        g.drawLine(QPointF(8, 3), QPointF(12, 7));
        g.drawLine(QPointF(3, 14.5), QPointF(13, 14.5));
    });
    lijst[34] = teken([](QPainter& g) {
        g.setPen(pen(QColor(100, 0, 120), 1));
        g.setBrush(QColor(160, 40, 190));
        const QPointF driehoek[] = {QPointF(2, 4), QPointF(14, 4), QPointF(8, 13)};
        g.drawPolygon(driehoek, 3);
    });
    lijst[35] = teken([](QPainter& g) { memoblad(g); });
    lijst[37] = teken([](QPainter& g) {
        g.setPen(pen(QColor(60, 60, 60), 1));
        g.setBrush(Qt::white);
        g.drawRect(QRectF(1.5, 2.5, 13, 12));
        g.setBrush(QColor(200, 30, 30));
        g.drawRect(QRectF(1.5, 2.5, 13, 3));
        g.setPen(pen(QColor(60, 60, 60), 1.4));
        for (double y = 8.5; y <= 12.5; y += 3)
            for (double x = 4; x <= 12; x += 3)
                g.drawPoint(QPointF(x, y));
    });
    lijst[38] = teken([](QPainter& g) {
        envelop(g, QColor(225, 240, 255), QRectF(4.5, 5.5, 10, 8));
        g.setPen(pen(QColor(0, 80, 200), 1.8));
        g.drawLine(QPointF(1.5, 3), QPointF(7, 3));
        g.drawLine(QPointF(1.5, 3), QPointF(4, 1));
        g.drawLine(QPointF(1.5, 3), QPointF(4, 5));
    });
    // A smaller envelope at the top with two ticks 3 pixels apart below it.
    lijst[44] = teken([](QPainter& g) {
        envelop(g, QColor(255, 250, 220), QRectF(1.5, 1.5, 10, 7));
        vinkje(g, QColor(0, 150, 0), QPointF(-1, 3));
        vinkje(g, QColor(0, 150, 0), QPointF(2, 3));
    });
    lijst[45] = teken([](QPainter& g) {
        g.setPen(pen(QColor(0, 140, 0), 3));
        g.drawLine(QPointF(8, 2.5), QPointF(8, 13.5));
        g.drawLine(QPointF(2.5, 8), QPointF(13.5, 8));
    });
    lijst[50] = teken([](QPainter& g) {
        g.setPen(pen(QColor(90, 90, 90), 1.4));
        g.drawLine(QPointF(6, 3), QPointF(15, 3));
        g.drawLine(QPointF(6, 13), QPointF(15, 13));
        g.setPen(pen(QColor(0, 120, 200), 1.8));
        g.drawLine(QPointF(6, 8), QPointF(15, 8));
        g.drawLine(QPointF(1, 5), QPointF(4, 8));
        g.drawLine(QPointF(1, 11), QPointF(4, 8));
    });
    lijst[54] = teken([](QPainter& g) {
        g.setPen(pen(QColor(120, 120, 120), 1));
        g.setBrush(QColor(235, 245, 255));
        g.drawRect(QRectF(0.5, 3.5, 15, 9));
        letter(g, QRectF(0, 2, zijde, 11), QStringLiteral("pm"), QColor(0, 60, 140), 9);
    });
    lijst[56] = teken([](QPainter& g) { telefoon(g); });
    lijst[67] = teken([](QPainter& g) {
        documentblad(g);
        g.setPen(pen(QColor(0, 140, 0), 2));
        g.drawLine(QPointF(8, 6.5), QPointF(8, 12.5));
        g.drawLine(QPointF(5, 9.5), QPointF(11, 9.5));
    });
    return lijst;
}

// Built by appending, so the order of the four teken calls fixes indexes 0 to 3.
QList<QPixmap> maak_vergelijkingslijst()
{
    QList<QPixmap> lijst;
    lijst << teken([](QPainter& g) {
        g.setPen(pen(QColor(170, 0, 0), 1));
        g.setBrush(QColor(220, 30, 30));
        g.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        g.setPen(pen(Qt::white, 2.4));
        g.drawLine(QPointF(4.5, 8), QPointF(11.5, 8));
    });
    lijst << teken([](QPainter& g) { memoblad(g); });
    lijst << teken([](QPainter& g) {
        memoblad(g);
        g.setPen(pen(QColor(210, 0, 0), 2.4));
        g.drawLine(QPointF(1.5, 14.5), QPointF(14.5, 1.5));
    });
    lijst << teken([](QPainter& g) {
        documentblad(g);
        g.setPen(pen(QColor(0, 90, 180), 1));
        for (double y = 7; y <= 12; y += 2.5)
            g.drawLine(QPointF(5.5, y), QPointF(10.5, y));
    });
    return lijst;
}

} // namespace

// Every call draws all pictures again and returns a new list.
QList<QPixmap> hoofdlijst()
{
    return maak_hoofdlijst();
}

QList<QPixmap> vergelijkingslijst()
{
    return maak_vergelijkingslijst();
}

// The pointer is initialised once, on the first call; C++ guarantees that initialisation of a
// function-local static happens only once, even across threads.
const QList<QPixmap>& gedeelde_hoofdlijst()
{
    // Never freed: a static list would be destroyed after the application object, which
    // pixmaps do not allow, and grids may be painted until the very end.
    static const QList<QPixmap>* lijst = new QList<QPixmap>(maak_hoofdlijst());
    return *lijst;
}

const QList<QPixmap>& gedeelde_vergelijkingslijst()
{
    static const QList<QPixmap>* lijst = new QList<QPixmap>(maak_vergelijkingslijst());
    return *lijst;
}

// A non-empty Images counts as filled. Before that, or without f_s, the shared copy is returned,
// so the result is never null.
const QList<QPixmap>* grid_hoofdlijst()
{
    if (f_s && !f_s->Images.isEmpty())
        return &f_s->Images;
    return &gedeelde_hoofdlijst();
}

} // namespace afbeeldingen

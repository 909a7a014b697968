// Turns the block diagram's tiles from text into picture files. The text describes its own format.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <iostream>

#include "core/error.h"
#include "core/files.h"

using namespace quillon;

namespace {

constexpr int tile_side = 50;
constexpr int resolution = 2;
constexpr QColor ink(0x26, 0x32, 0x38);

using Step = QStringList;

struct Source {
    QStringList tiles;
    QHash<QString, QList<Step>> drawings;
};

Source Parse(const QString& text) {
    Source source;
    QString name;
    for (const QString& line : text.split('\n')) {
        const Step step = line.simplified().split(' ', Qt::SkipEmptyParts);
        if (step.isEmpty() || step[0].startsWith('#'))
            continue;
        if (step[0] == "tile" || step[0] == "shape")
            name = step.value(1);
        else
            source.drawings[name] << step;
        if (step[0] == "tile")
            source.tiles << name;
    }
    return source;
}

Error Bad_step(const Step& step) {
    return Error("Cannot draw: " + step.join(' '));
}

double Number_at(const Step& step, qsizetype index) {
    bool is_number = false;
    const double number = step.value(index).toDouble(&is_number);
    if (!is_number)
        throw Bad_step(step);
    return number;
}

QPolygonF Points_of(const Step& step) {
    QPolygonF points;
    for (qsizetype index = 1; index < step.size(); index += 2)
        points << QPointF(Number_at(step, index), Number_at(step, index + 1));
    return points;
}

void Draw(QPainter& painter, const Source& source, const QString& name) {
    if (!source.drawings.contains(name))
        throw Error("There is no drawing called " + name);

    for (const Step& step : source.drawings.value(name)) {
        const QString& verb = step[0];
        const auto at = [&](int index) { return Number_at(step, index); };
        if (verb == "use") {
            Draw(painter, source, step.value(1));
        } else if (verb == "fill") {
            painter.setBrush(QColor(step.value(1)));
        } else if (verb == "box") {
            painter.drawRoundedRect(QRectF(QPointF(at(1), at(2)), QPointF(at(3), at(4))), 2, 2);
        } else if (verb == "circle") {
            painter.drawEllipse(QPointF(at(1), at(2)), at(3), at(3));
        } else if (verb == "line") {
            painter.drawPolyline(Points_of(step));
        } else if (verb == "polygon") {
            painter.drawPolygon(Points_of(step));
        } else if (verb == "text") {
            QFont font("DejaVu Sans");
            font.setPixelSize(qRound(at(3)));
            font.setStyleStrategy(QFont::NoSubpixelAntialias);
            painter.setFont(font);
            painter.drawText(
                QRectF(at(1) - tile_side, at(2) - tile_side, 2 * tile_side, 2 * tile_side),
                Qt::AlignCenter, step.mid(4).join(' '));
        } else {
            throw Bad_step(step);
        }
    }
}

QImage Picture_of(const Source& source, const QString& tile) {
    QImage picture(QSize(tile_side, tile_side) * resolution, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(resolution, resolution);
    painter.setPen(QPen(ink, 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    Draw(painter, source, tile);
    painter.end();
    return picture;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "Usage: quillon-draw-tiles <tiles.txt> <folder>\n";
        return 2;
    }
#ifndef Q_OS_WIN  // There the offscreen platform finds no fonts, and there is always a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();

    try {
        const Source source = Parse(QString::fromUtf8(Read_file(arguments[1])));
        for (const QString& tile : source.tiles) {
            const QString path = QDir(arguments[2]).filePath(tile + ".bmp");
            if (!Picture_of(source, tile).save(path))
                throw Error("Cannot write " + path);
        }
    } catch (const Error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

#pragma once

#include <QByteArray>
#include <QFile>
#include <QRectF>
#include <QRegularExpression>
#include <QTransform>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

// The first page of a PDF file that Qt wrote: its size and the box around what it paints (filled and
// stroked paths, each cut to the clip in force), in points from the page's top-left corner. Text is not
// counted: what it is drawn on is. Nothing when the file or its page cannot be read.
struct PdfPage {
    QSizeF Size;
    QRectF Painted;
};

namespace pdf_extent {

// A box that grows by points; empty until it has one.
struct Box {
    qreal left = std::numeric_limits<qreal>::max(), top = left;
    qreal right = std::numeric_limits<qreal>::lowest(), bottom = right;
    bool Empty() const { return left > right || top > bottom; }
    void Add(QPointF p)
    {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    void Add(const Box& b)
    {
        if (!b.Empty()) {
            Add(QPointF(b.left, b.top));
            Add(QPointF(b.right, b.bottom));
        }
    }
    Box Cut(const Box& clip) const
    {
        Box b{std::max(left, clip.left), std::max(top, clip.top), std::min(right, clip.right), std::min(bottom, clip.bottom)};
        return b;
    }
};

inline QByteArray PageContent(const QByteArray& pdf, qreal& width, qreal& height)
{
    const QString text = QString::fromLatin1(pdf);
    const auto page = QRegularExpression(R"(/Type /Page\n[^>]*?/Contents (\d+) 0 R[^>]*?/MediaBox \[[\d.]+ [\d.]+ ([\d.]+) ([\d.]+)\])")
                          .match(text);
    if (!page.hasMatch())
        return {};
    width = page.captured(2).toDouble();
    height = page.captured(3).toDouble();
    const qsizetype object = text.indexOf(QRegularExpression("\\n" + page.captured(1) + " 0 obj\\n"));
    const qsizetype start = object < 0 ? -1 : text.indexOf("stream\n", object);
    const qsizetype end = start < 0 ? -1 : text.indexOf("endstream", start);
    if (end < 0)
        return {};
    QByteArray content = pdf.mid(start + 7, end - start - 7);
    if (!text.mid(object, start - object).contains("/FlateDecode"))
        return content;
    // qUncompress takes the expected size first and grows its buffer when the guess is short.
    const quint32 guess = static_cast<quint32>(content.size()) * 16;
    QByteArray sized(4, '\0');
    for (int i = 0; i < 4; ++i)
        sized[i] = static_cast<char>((guess >> (24 - 8 * i)) & 0xff);
    return qUncompress(sized + content);
}

} // namespace pdf_extent

inline std::optional<PdfPage> ReadPdfPage(const QString& fileName)
{
    using pdf_extent::Box;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    qreal width = 0, height = 0;
    const QByteArray content = pdf_extent::PageContent(file.readAll(), width, height);
    if (content.isEmpty())
        return std::nullopt;

    struct State {
        QTransform ctm;
        std::optional<Box> clip;
    };
    std::vector<State> stack(1);
    std::vector<qreal> o; // the operands before an operator
    Box path, painted;
    bool clipNext = false;
    const auto points = [&](std::size_t count) {
        for (std::size_t k = o.size() - 2 * count; k < o.size(); k += 2)
            path.Add(stack.back().ctm.map(QPointF(o[k], o[k + 1])));
    };
    for (const QByteArray& token : content.simplified().split(' ')) {
        bool number = false;
        const qreal value = token.toDouble(&number);
        if (number) {
            o.push_back(value);
            continue;
        }
        if (token == "q") {
            stack.push_back(stack.back());
        } else if (token == "Q") {
            if (stack.size() > 1)
                stack.pop_back();
        } else if (token == "cm" && o.size() >= 6) {
            const std::size_t k = o.size() - 6;
            stack.back().ctm = QTransform(o[k], o[k + 1], o[k + 2], o[k + 3], o[k + 4], o[k + 5]) * stack.back().ctm;
        } else if ((token == "m" || token == "l") && o.size() >= 2) {
            points(1);
        } else if (token == "c" && o.size() >= 6) {
            points(3);
        } else if ((token == "v" || token == "y") && o.size() >= 4) {
            points(2);
        } else if (token == "re" && o.size() >= 4) {
            const std::size_t k = o.size() - 4;
            for (const QPointF corner : {QPointF(o[k], o[k + 1]), QPointF(o[k] + o[k + 2], o[k + 1]),
                                         QPointF(o[k], o[k + 1] + o[k + 3]), QPointF(o[k] + o[k + 2], o[k + 1] + o[k + 3])})
                path.Add(stack.back().ctm.map(corner));
        } else if (token == "W" || token == "W*") {
            clipNext = true;
        } else if (QByteArrayList{"n", "f", "f*", "F", "S", "s", "B", "B*", "b", "b*"}.contains(token)) {
            std::optional<Box>& clip = stack.back().clip;
            if (token != "n")
                painted.Add(clip ? path.Cut(*clip) : path);
            if (clipNext)
                clip = clip ? path.Cut(*clip) : path;
            path = Box{};
            clipNext = false;
        }
        o.clear();
    }
    if (painted.Empty())
        return PdfPage{QSizeF(width, height), QRectF()};
    // PDF counts upwards from the page's bottom edge.
    return PdfPage{QSizeF(width, height),
                   QRectF(QPointF(painted.left, height - painted.bottom), QPointF(painted.right, height - painted.top))};
}

#include "resources/Palette.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace pictures {

namespace {

struct Entry {
    std::array<int, 4> channels; // alpha, red, green, blue (not premultiplied)
    int count;
};

// Fully transparent pixels are all the same colour.
QRgb normalised(QRgb colour) {
    return qAlpha(colour) == 0 ? qRgba(0, 0, 0, 0) : colour;
}

std::array<int, 4> channelsOf(QRgb colour) {
    return {qAlpha(colour), qRed(colour), qGreen(colour), qBlue(colour)};
}

// A box of the median cut: a range [begin, end) of the entry list.
struct Box {
    std::size_t begin;
    std::size_t end;
    int widestChannel = 0;
    int spread = 0;
    long long weight = 0;
};

void measure(Box& box, const std::vector<Entry>& entries) {
    std::array<int, 4> low = {255, 255, 255, 255};
    std::array<int, 4> high = {0, 0, 0, 0};
    box.weight = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        for (int c = 0; c < 4; ++c) {
            low[c] = std::min(low[c], entries[i].channels[c]);
            high[c] = std::max(high[c], entries[i].channels[c]);
        }
        box.weight += entries[i].count;
    }
    box.spread = -1;
    for (int c = 0; c < 4; ++c) {
        if (high[c] - low[c] > box.spread) {
            box.spread = high[c] - low[c];
            box.widestChannel = c;
        }
    }
}

QRgb averageOf(const Box& box, const std::vector<Entry>& entries) {
    std::array<long long, 4> sums = {0, 0, 0, 0};
    for (std::size_t i = box.begin; i < box.end; ++i)
        for (int c = 0; c < 4; ++c)
            sums[c] += static_cast<long long>(entries[i].channels[c]) * entries[i].count;
    auto mean = [&](int c) { return static_cast<int>((sums[c] + box.weight / 2) / box.weight); };
    return qRgba(mean(1), mean(2), mean(3), mean(0));
}

int distance(const std::array<int, 4>& a, QRgb b) {
    const std::array<int, 4> other = channelsOf(b);
    int sum = 0;
    // Alpha counts double: a wrong transparency shows more than a slightly wrong hue.
    const std::array<int, 4> weights = {2, 1, 1, 1};
    for (int c = 0; c < 4; ++c)
        sum += weights[c] * (a[c] - other[c]) * (a[c] - other[c]);
    return sum;
}

} // namespace

QImage reduceTo256Colours(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    // The histogram is built by sorting, not in a hash: a hash's order changes from one run to the
    // next, and the palette (and which colours the median cut merges) would change with it.
    std::vector<QRgb> colours;
    colours.reserve(static_cast<std::size_t>(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            colours.push_back(normalised(line[x]));
    }
    std::sort(colours.begin(), colours.end());

    std::vector<Entry> entries;
    for (auto run = colours.cbegin(); run != colours.cend();) {
        const auto next = std::upper_bound(run, colours.cend(), *run);
        entries.push_back({channelsOf(*run), static_cast<int>(next - run)});
        run = next;
    }

    QList<QRgb> table;
    if (entries.size() <= 256) {
        for (const Entry& entry : entries)
            table.push_back(
                qRgba(entry.channels[1], entry.channels[2], entry.channels[3], entry.channels[0]));
    } else {
        std::vector<Box> boxes(1, Box{0, entries.size()});
        measure(boxes[0], entries);
        while (boxes.size() < 256) {
            // Split the box whose colours are spread widest, weighted by how many pixels it covers.
            auto score = [](const Box& box) {
                return box.end - box.begin < 2 ? -1.0
                                               : box.spread * std::sqrt(static_cast<double>(box.weight));
            };
            auto widest = std::max_element(boxes.begin(), boxes.end(),
                                           [&](const Box& a, const Box& b) { return score(a) < score(b); });
            if (score(*widest) <= 0) break;
            Box box = *widest;
            const int channel = box.widestChannel;
            // Ties on the channel are broken by the whole colour, so the order is the same whatever
            // the sort's algorithm.
            std::sort(entries.begin() + box.begin, entries.begin() + box.end,
                      [channel](const Entry& a, const Entry& b) {
                          return std::pair(a.channels[channel], a.channels) <
                                 std::pair(b.channels[channel], b.channels);
                      });
            long long half = 0;
            std::size_t split = box.begin;
            while (split < box.end - 1 && half + entries[split].count <= box.weight / 2)
                half += entries[split++].count;
            split = std::clamp(split, box.begin + 1, box.end - 1);
            Box lower{box.begin, split};
            Box upper{split, box.end};
            measure(lower, entries);
            measure(upper, entries);
            *widest = lower;
            boxes.push_back(upper);
        }
        for (const Box& box : boxes)
            table.push_back(averageOf(box, entries));
    }

    QImage result(image.size(), QImage::Format_Indexed8);
    result.setColorTable(table);
    QHash<QRgb, int> nearest;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* out = result.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const QRgb colour = normalised(line[x]);
            auto found = nearest.constFind(colour);
            if (found == nearest.constEnd()) {
                const std::array<int, 4> channels = channelsOf(colour);
                int best = 0;
                for (int i = 1; i < table.size(); ++i)
                    if (distance(channels, table[i]) < distance(channels, table[best])) best = i;
                found = nearest.insert(colour, best);
            }
            out[x] = static_cast<uchar>(found.value());
        }
    }
    return result;
}

} // namespace pictures

#pragma once
// Pictures of windows for the README and the AppStream metadata: a window test
// that has set a window up as a picture should show it calls KeepScreenshot,
// which saves the window when SHESTERAN_SCREENSHOT names a file
// (scripts/screenshot.sh renews the README's pictures this way).

#include <QHash>
#include <QImage>
#include <QList>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>

namespace shesteran::testing {

// The file SHESTERAN_SCREENSHOT names, or an empty text when no picture is asked for.
inline QString ScreenshotFile() { return qEnvironmentVariable("SHESTERAN_SCREENSHOT"); }

// `image` with a palette of its 256 most frequent colours, every other colour
// drawn as the nearest of them. A window has few colours besides the shades of
// its antialiased text, so the picture looks the same and its PNG file is a
// third of the size; with at most 256 colours nothing changes.
inline QImage WithPalette(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  QHash<QRgb, qsizetype> counts;
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x) ++counts[rgb.pixel(x, y)];
  QList<QRgb> palette = counts.keys();
  std::sort(palette.begin(), palette.end(),
            [&](QRgb a, QRgb b) { return counts[a] != counts[b] ? counts[a] > counts[b] : a < b; });
  if (palette.size() > 256) palette.resize(256);

  QHash<QRgb, int> index;
  for (int i = 0; i < palette.size(); ++i) index.insert(palette[i], i);
  const auto nearest = [&](QRgb colour) {
    int best = 0;
    int bestDistance = -1;
    for (int i = 0; i < palette.size(); ++i) {
      const int r = qRed(colour) - qRed(palette[i]);
      const int g = qGreen(colour) - qGreen(palette[i]);
      const int b = qBlue(colour) - qBlue(palette[i]);
      const int distance = r * r + g * g + b * b;
      if (bestDistance < 0 || distance < bestDistance) {
        best = i;
        bestDistance = distance;
      }
    }
    return best;
  };
  QImage indexed(rgb.size(), QImage::Format_Indexed8);
  indexed.setColorTable(palette);
  for (int y = 0; y < rgb.height(); ++y) {
    for (int x = 0; x < rgb.width(); ++x) {
      auto found = index.find(rgb.pixel(x, y));
      if (found == index.end()) found = index.insert(rgb.pixel(x, y), nearest(rgb.pixel(x, y)));
      indexed.setPixel(x, y, *found);
    }
  }
  return indexed;
}

// Saves a picture of `window` as the PNG file SHESTERAN_SCREENSHOT names;
// true when it is saved or none is asked for (use as QVERIFY(KeepScreenshot(w))).
inline bool KeepScreenshot(QWidget& window) {
  const QString file = ScreenshotFile();
  // Quality 0 is the PNG writer's strongest compression.
  return file.isEmpty() || WithPalette(window.grab().toImage()).save(file, "PNG", 0);
}

// The same of a window whose page scrolls ("ScrollPage"), grown first until
// the page shows whole, as a screen large enough shows it.
inline bool KeepWholeScreenshot(QWidget& window) {
  auto* area = window.findChild<QScrollArea*>(QStringLiteral("ScrollPage"));
  if (!ScreenshotFile().isEmpty() && area && area->widget()) {
    window.resize(window.size() + (area->widget()->sizeHint() - area->viewport()->size()).expandedTo(QSize(0, 0)));
    QCoreApplication::processEvents();
  }
  return KeepScreenshot(window);
}

}  // namespace shesteran::testing

// Making the page's picture: the shop's May 2024 page with its 営業日 drawn at
// Instagram's 1080 x 1350 (DrawPicture), and the same made into its PNG file
// with the rules and the notice text (PictureBytes), on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QImage>

#include "SampleRequest.h"
#include "SampleRules.h"
#include "drawing/PagePicture.h"
#include "files/PictureFile.h"
#include "page/PageModel.h"
#include "page/RulesComment.h"

namespace {

constexpr QSize kInstagramPortrait(1080, 1350);

page::PageModel ShopPage() {
  page::PageRequest request = sample::May2024();
  request.choices.form = page::PageForm::kHtml5;
  request.choices.markDays = true;
  request.choices.businessDays = true;
  request.choices.businessRules = sample::ShopRules();
  return page::PageModelOf(request);
}

void BM_DrawPicture1080x1350(benchmark::State& state) {
  const page::PageModel model = ShopPage();
  for (auto _ : state) {
    QImage picture = DrawPicture(model, kInstagramPortrait, QStringLiteral("休業日のお知らせ"));
    benchmark::DoNotOptimize(picture.constBits());
  }
}
BENCHMARK(BM_DrawPicture1080x1350)->Unit(benchmark::kMillisecond);

void BM_PictureFile1080x1350(benchmark::State& state) {
  const page::PageModel model = ShopPage();
  const std::string comment = page::WriteRulesComment(sample::ShopRules(), page::PageForm::kHtml5);
  for (auto _ : state) {
    QByteArray bytes =
        PictureBytes(DrawPicture(model, kInstagramPortrait, QStringLiteral("休業日のお知らせ")),
                     comment, "【5月の休業日】1日(水)");
    benchmark::DoNotOptimize(bytes.constData());
  }
}
BENCHMARK(BM_PictureFile1080x1350)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The faces need a GUI application; no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

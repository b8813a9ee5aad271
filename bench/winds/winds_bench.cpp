// The winds aloft forecast at the size of the whole US: a low-level
// bulletin of 180 stations and a high-level one read, and the forecast at
// a leg's midpoint among them, which the log works out for every leg each
// time it is drawn.
#include <benchmark/benchmark.h>

#include <string>

#include "navlog/forecast_wind.h"
#include "winds/bulletin_read.h"

namespace {

constexpr int kStations = 180;

std::string Ident(int i) {
  std::string id = "AAA";
  id[0] = static_cast<char>('A' + i / 26 % 26);
  id[1] = static_cast<char>('A' + i % 26);
  return id;
}

std::string UsBulletin() {
  std::string text =
      "000\nFBUS31 KWNO 041358\nFD1US1\nDATA BASED ON 041200Z\n"
      "VALID 041800Z   FOR USE 1400-2100Z. TEMPS NEG ABV 24000\n\n"
      "FT  3000    6000    9000   12000   18000   24000  30000  34000  39000\n";
  for (int i = 0; i < kStations; ++i)
    text += Ident(i) + " 2729 2834-04 2838-10 2843-16 2852-29 2961-42 791254 792463 803973\n";
  text +=
      "\n000\nFBUS38 KWNO 041358\nFD9US8\nDATA BASED ON 041200Z\n"
      "VALID 041800Z   FOR USE 1400-2100Z. TEMPS NEG ABV 24000\n\nFT   45000  53000\n";
  for (int i = 0; i < kStations; ++i) text += Ident(i) + " 279156 277564\n";
  return text;
}

void ReadUsBulletin(benchmark::State& state) {
  std::string text = UsBulletin();
  for (auto _ : state) benchmark::DoNotOptimize(winds::ReadForecast(text));
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(ReadUsBulletin)->Unit(benchmark::kMicrosecond);

void ForecastAtALegsMidpoint(benchmark::State& state) {
  winds::ForecastRead read = winds::ReadForecast(UsBulletin());
  std::vector<navlog::PlacedStation> stations;
  for (size_t i = 0; i < read.forecast.stations.size(); ++i)
    stations.push_back(
        {{25 + static_cast<double>(i % 12) * 2, 70 + static_cast<double>(i / 12) * 4},
         read.forecast.stations[i]});
  for (auto _ : state) benchmark::DoNotOptimize(navlog::ForecastAt(stations, {40, 100}, 8500));
}
BENCHMARK(ForecastAtALegsMidpoint)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

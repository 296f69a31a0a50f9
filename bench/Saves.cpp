// How long the saves of a won level take: Data3 of a full catalogue (126 levels with
// collectibles) to JSON and back, Data2 to the binary format and back. They run on player
// actions only, never per frame, so the question is whether one save could stall a frame.

#include <benchmark/benchmark.h>

#include "persistence/RecordBinary.h"
#include "persistence/RecordJson.h"

namespace {

Data3 FullCatalogue() {
    Data3 d;
    d.nivelesDesbloqueado = std::vector<bool>(126, true);
    d.score = std::vector<std::int32_t>(126, 45000);
    d.listaColeccionables.emplace(126, Coleccionables{std::vector<bool>{true, false, true}});
    return d;
}

Data2 Played() {
    Data2 d;
    d._cantidadPoderes = std::vector<std::int32_t>{3, 1, 4, 1, 5};
    d._nivelesPersonajes = std::vector<std::int32_t>(7, 3);
    d._nivelHonda = 2;
    d._nivel = 20;
    d._expActual = 130;
    d._articulosReclamados = ProductosReclamados{std::vector<bool>(40, true), std::vector<bool>(40, false)};
    d._misionesReclamadas = Quest{std::vector<bool>(30, true), std::vector<std::int32_t>(30, 12)};
    return d;
}

void BM_EncodeData3(benchmark::State& state) {
    const Data3 d = FullCatalogue();
    for (auto _ : state) benchmark::DoNotOptimize(RecordJson::EncodeData3(d));
}
BENCHMARK(BM_EncodeData3);

void BM_DecodeData3(benchmark::State& state) {
    const std::string text = RecordJson::EncodeData3(FullCatalogue());
    for (auto _ : state) benchmark::DoNotOptimize(RecordJson::DecodeData3(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DecodeData3);

void BM_EncodeData2(benchmark::State& state) {
    const Data2 d = Played();
    for (auto _ : state) benchmark::DoNotOptimize(RecordBinary::EncodeData2(d));
}
BENCHMARK(BM_EncodeData2);

void BM_DecodeData2(benchmark::State& state) {
    const std::string bytes = *RecordBinary::EncodeData2(Played());
    for (auto _ : state) benchmark::DoNotOptimize(RecordBinary::DecodeData2(bytes));
}
BENCHMARK(BM_DecodeData2);

}  // namespace

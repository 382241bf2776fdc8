#pragma once

// Writes and reads in a row, several at a time, against a server that closes the connection after every reply,
// while every core of the machine is kept busy: what the HTTP client must come through with no call failed
// that the server answered, and no write stored twice. The transport's tests hold it to that; the benchmark
// reports its pace.

#include "api/http_client.h"
#include "support/servidor_bruto.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace dromik::testing {

struct ResultadoDaCarga {
    int chamadas = 0;
    int falhas = 0; // calls that did not come back whole and right, though the server answers every one
    int duplicadas = 0; // writes the server received more than once
    int perdidas = 0; // writes reported stored that never reached the server
    double segundos = 0;
    QStringList exemplos; // the first few failures, for the message of a failed check

    [[nodiscard]] double chamadasPorSegundo() const { return segundos > 0 ? chamadas / segundos : 0; }
};

// One spinning thread per core for as long as it lives.
class NucleosOcupados
{
public:
    NucleosOcupados()
    {
        const unsigned nucleos = std::max(1U, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < nucleos; ++i) {
            m_fios.emplace_back([this] {
                unsigned long long n = 0;
                while (!m_parar.load(std::memory_order_relaxed))
                    n = n * 6364136223846793005ULL + 1442695040888963407ULL;
                m_ruido.fetch_add(n, std::memory_order_relaxed);
            });
        }
    }
    ~NucleosOcupados()
    {
        m_parar = true;
        for (std::thread &fio : m_fios)
            fio.join();
    }
    NucleosOcupados(const NucleosOcupados &) = delete;
    NucleosOcupados &operator=(const NucleosOcupados &) = delete;

private:
    std::atomic<bool> m_parar{false};
    std::atomic<unsigned long long> m_ruido{0};
    std::vector<std::thread> m_fios;
};

// `escritas` PUTs, each with a body of its own, and `leituras` GETs, alternated, `deUmaVez` on their way at
// any moment. Runs the event loop until every call has ended.
inline ResultadoDaCarga cargaDeEscritasELeituras(int escritas, int leituras, int deUmaVez, bool ocuparNucleos)
{
    ServidorBruto servidor([](const PedidoBruto &pedido) {
        RespostaBruta resposta;
        if (pedido.metodo == "PUT")
            resposta.bytes = respostaHttp(200, "OK", Delimitacao::Comprimento, {}, "text/plain");
        else
            resposta.bytes = respostaHttp(200, R"({"alvo":")" + pedido.alvo + R"("})");
        return resposta; // and the connection closed after it
    });
    const QString base = QString::fromStdString(servidor.base());
    const ClienteHttp cliente;

    ResultadoDaCarga resultado;
    const int total = escritas + leituras;
    int proxima = 0;
    int emCurso = 0;
    std::vector<QByteArray> armazenadas; // the bodies of the writes the client was told were stored
    QEventLoop laco;

    const auto chamada = [&](int i) -> QCoro::Task<> {
        const int alternadas = 2 * std::min(escritas, leituras);
        const bool escrita = i < alternadas ? i % 2 == 0 : escritas > leituras;
        Requisicao requisicao{.verbo = escrita ? "PUT" : "GET",
                              .base = base,
                              .caminho = (escrita ? QStringLiteral("/api/escrita/") : QStringLiteral("/api/leitura/"))
                                  + QString::number(i)};
        if (escrita)
            requisicao.corpo = QByteArray(R"({"n":)") + QByteArray::number(i) + '}';
        const QString caminho = requisicao.caminho;
        const RespostaHttp resposta = co_await cliente.enviar(std::move(requisicao));
        const bool certa = resposta.sucesso() && resposta.corpo
            && (escrita ? resposta.corpo->is_string() && resposta.corpo->get<std::string>() == "OK"
                        : resposta.corpo->is_object() && resposta.corpo->value("alvo", "") == caminho.toStdString());
        if (certa && escrita)
            armazenadas.push_back(QByteArray(R"({"n":)") + QByteArray::number(i) + '}');
        if (!certa) {
            ++resultado.falhas;
            if (resultado.exemplos.size() < 5)
                resultado.exemplos << caminho + QStringLiteral(": ")
                        + (resposta.temResposta() ? QString::number(resposta.status) : resposta.mensagemFalha);
        }
    };
    // Each lane starts the next call as its last one ends.
    const auto pista = [&]() -> QCoro::Task<> {
        ++emCurso;
        while (proxima < total)
            co_await chamada(proxima++);
        if (--emCurso == 0)
            laco.quit();
    };

    std::vector<QCoro::Task<>> pistas;
    {
        std::optional<NucleosOcupados> ocupados;
        if (ocuparNucleos)
            ocupados.emplace();
        QElapsedTimer relogio;
        relogio.start();
        for (int i = 0; i < deUmaVez; ++i)
            pistas.push_back(pista());
        if (emCurso > 0)
            laco.exec();
        resultado.segundos = double(relogio.nsecsElapsed()) / 1e9;
    }
    resultado.chamadas = total;

    std::map<std::string, int> copias;
    for (const PedidoBruto &pedido : servidor.pedidos()) {
        if (pedido.metodo == "PUT")
            ++copias[pedido.corpo];
    }
    for (const auto &[corpo, n] : copias)
        resultado.duplicadas += n > 1 ? 1 : 0;
    for (const QByteArray &corpo : armazenadas)
        resultado.perdidas += copias.count(corpo.toStdString()) == 0 ? 1 : 0;
    return resultado;
}

} // namespace dromik::testing

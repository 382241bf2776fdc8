#pragma once

// The REST client of the tests: a client pointed at the fake back end at the shipped file's path prefixes,
// and a way to run a call to its end.

#include "api/api.h"
#include "class/sessao_usuario.h"
#include "fake_backend.h"
#include "support/enderecos_de_teste.h"

#include <QCoroTask>
#include <QEventLoop>
#include <QUrl>

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

namespace dromik::testing {

inline QString closedBase()
{
    return QStringLiteral("http://127.0.0.1:%1").arg(fake::FakeBackend::closedPort());
}

// The calls of a client that have started and not yet ended, and how many have ended.
class ChamadasDoCliente final : public ClienteHttp::Observador
{
public:
    void saiu(const Requisicao &requisicao) override
    {
        m_noAr.append({&requisicao, QUrl::fromEncoded(requisicao.endereco()).path()});
    }
    void terminou(const Requisicao &requisicao, const RespostaHttp &) override
    {
        ++m_terminadas;
        m_noAr.removeIf([&requisicao](const auto &chamada) { return chamada.first == &requisicao; });
    }

    // The paths of the calls on their way, in the order they started.
    [[nodiscard]] QStringList noAr() const
    {
        QStringList caminhos;
        for (const auto &chamada : m_noAr)
            caminhos << chamada.second;
        return caminhos;
    }
    [[nodiscard]] int terminadas() const { return m_terminadas; }

private:
    QList<QPair<const Requisicao *, QString>> m_noAr; // a call's request is one object from its start to its end
    int m_terminadas = 0;
};

// A client against `base` with a session of its own and a token in place, as after a login.
struct ApiDeTeste {
    explicit ApiDeTeste(const QString &base, bool logado = true)
        : api(sessao, enderecosDe(base), &chamadas)
    {
        if (logado)
            sessao.receberToken(
                TokenV3{.usertoken = UsertokenV3{.token = QStringLiteral("tok.en.x"), .expiration = {}}});
    }

    SessaoUsuario sessao;
    ChamadasDoCliente chamadas;
    Api api;
};

// Runs a call to its end in a nested event loop (tests only) and gives its result, or raises what the call
// raised. QCoro::waitFor is not used: it never returns from a call that raises.
template<class T> T aguardar(QCoro::Task<T> &&task)
{
    QEventLoop loop;
    std::conditional_t<std::is_void_v<T>, std::monostate, std::optional<T>> result;
    std::exception_ptr error;
    bool done = false;
    const auto run = [&](QCoro::Task<T> call) -> QCoro::Task<> {
        try {
            if constexpr (std::is_void_v<T>)
                co_await std::move(call);
            else
                result.emplace(co_await std::move(call));
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
        loop.quit();
    };
    auto running = run(std::move(task));
    if (!done)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*result);
}

} // namespace dromik::testing

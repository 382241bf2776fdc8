#pragma once

#include "components/controles/descricao_padrao.h"
#include "components/controles/dropdown_busca.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <any>
#include <functional>
#include <memory>
#include <optional>

namespace dromik {

// A searchable drop-down of records of type R, so that models deal in records and never in std::any.
// The describer turns a record into its entry (all but the record itself): the record type's own
// (descricao_padrao.h) unless the owner sets another before the first load or choice.
template<class R> class DropdownDe
{
public:
    using CarregadorDe = std::function<QCoro::Task<QList<R>>(QString busca, qsizetype inicio)>;
    using Descricao = std::function<EntradaDropdown(const R &)>;

    // The drop-down is a child of `dono` and lives as long as it.
    explicit DropdownDe(QObject *dono)
        : m_controlador(new DropdownBusca(dono))
        , m_descrever(std::make_shared<Descricao>(descricaoPadrao()))
    { }

    [[nodiscard]] DropdownBusca *controlador() const { return m_controlador; }

    void setCarregador(CarregadorDe carregador, qsizetype pagina = 0)
    {
        // Not a coroutine lambda: the adapter takes what it needs by value into its own frame.
        m_controlador->setCarregador(
            [carregador = std::move(carregador), descrever = m_descrever](QString busca, qsizetype inicio) {
                return carregarPagina(carregador, descrever, std::move(busca), inicio);
            },
            pagina);
    }

    void setDescricao(Descricao descrever) { *m_descrever = std::move(descrever); }

    // Runs at every choice, the user's and the owner's; nullopt when the choice was cleared.
    void setAoEscolher(std::function<void(const std::optional<R> &)> aoEscolher)
    {
        m_controlador->setAoEscolher([aoEscolher = std::move(aoEscolher)](const EntradaDropdown *escolhida) {
            if (aoEscolher)
                aoEscolher(registroDe(escolhida));
        });
    }

    // The owner's choice: runs the handler as a choice of the user does.
    void escolher(const R &registro) { m_controlador->escolher(entrada(*m_descrever, registro)); }
    void limparEscolha() { m_controlador->limparEscolha(); }

    [[nodiscard]] std::optional<R> escolhido() const
    {
        const std::optional<EntradaDropdown> &escolhida = m_controlador->escolhida();
        return registroDe(escolhida ? &*escolhida : nullptr);
    }

    // The usual keys: the same record field by field, or the same id.
    [[nodiscard]] static QString chaveDoRegistro(const R &registro) { return registro.toJson(); }
    [[nodiscard]] static QString chaveDoId(const R &registro) { return QString::number(registro.id); }

private:
    [[nodiscard]] static Descricao descricaoPadrao()
    {
        if constexpr (requires(const R &registro) { dromik::descrever(registro); })
            return [](const R &registro) { return dromik::descrever(registro); };
        else
            return {};
    }

    [[nodiscard]] static EntradaDropdown entrada(const Descricao &descrever, const R &registro)
    {
        EntradaDropdown resultado = descrever ? descrever(registro) : EntradaDropdown{};
        resultado.valor = registro;
        return resultado;
    }

    [[nodiscard]] static std::optional<R> registroDe(const EntradaDropdown *entrada)
    {
        if (const R *registro = entrada ? std::any_cast<R>(&entrada->valor) : nullptr)
            return *registro;
        return std::nullopt;
    }

    [[nodiscard]] static QCoro::Task<DropdownBusca::Pagina>
    carregarPagina(CarregadorDe carregador, std::shared_ptr<Descricao> descrever, QString busca, qsizetype inicio)
    {
        const QList<R> registros = co_await carregador(std::move(busca), inicio);
        DropdownBusca::Pagina pagina;
        pagina.reserve(registros.size());
        for (const R &registro : registros)
            pagina.append(entrada(*descrever, registro));
        co_return pagina;
    }

    DropdownBusca *m_controlador;
    std::shared_ptr<Descricao> m_descrever; // shared with the loader, so a later description applies
};

} // namespace dromik

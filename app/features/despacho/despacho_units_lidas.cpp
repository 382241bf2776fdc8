/*
 * Holds the unit codes read for a dispatch and checks them with the server against the item of the
 * model's line. ler is the way in: it waits for a line still loading, asks for the validation, and
 * stores the unit if neither the model's choice nor this list has changed in the meantime. Two
 * values carry the state between calls: the list generation m_lista, which makes late answers
 * stale, and m_verificando, which keeps prontas false while a check is under way.
 */
#include "despacho_units_lidas.h"

#include "despacho_cargas.h"
#include "despacho_model.h"
#include "utils/guarda_resposta.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dromik {

QString toString(LeituraUnit leitura)
{
    switch (leitura) {
    case LeituraUnit::ignorada:
        return u"LeituraUnit.ignorada"_s;
    case LeituraUnit::repetida:
        return u"LeituraUnit.repetida"_s;
    case LeituraUnit::aceita:
        return u"LeituraUnit.aceita"_s;
    case LeituraUnit::pendenteDeAviso:
        return u"LeituraUnit.pendenteDeAviso"_s;
    case LeituraUnit::recusada:
        return u"LeituraUnit.recusada"_s;
    }
    return {};
}

// A code being checked, counted for the list it was read into while that list stands.
class UnitsLidasDespacho::Verificacao
{
public:
    explicit Verificacao(UnitsLidasDespacho *units)
        : m_units(units)
        , m_lista(units->m_lista.valor())
    {
        ++units->m_verificando;
    }
    ~Verificacao()
    {
        // Once novaLista has run, the count is already back at 0 and belongs to another list. With
        // one check under way, subtracting here would leave -1, and prontas would answer false
        // even with all units checked.
        if (!m_units || m_units->m_lista.valor() != m_lista)
            return;
        --m_units->m_verificando;
        // This also announces what ler stored: the object is destroyed as ler returns, after
        // m_lidas was replaced, so ler emits nothing itself.
        Q_EMIT m_units->changed();
    }
    Verificacao(const Verificacao &) = delete;
    Verificacao &operator=(const Verificacao &) = delete;

private:
    QPointer<UnitsLidasDespacho> m_units;
    quint64 m_lista;
};

UnitsLidasDespacho::UnitsLidasDespacho(std::shared_ptr<FonteDespacho> fonte, QString usuario, CargasDespacho *cargas,
                                       DespachoModel *model)
    : QObject(model)
    , m_fonte(std::move(fonte))
    , m_usuario(std::move(usuario))
    , m_cargas(cargas)
    , m_model(model)
{ }

QStringList UnitsLidasDespacho::codigos() const
{
    QStringList codigos;
    for (const UnitLida &u : m_lidas)
        codigos.append(u.codigo);
    return codigos;
}

bool UnitsLidasDespacho::prontas() const
{
    return !m_lidas.isEmpty() && m_verificando == 0
        && std::none_of(m_lidas.cbegin(), m_lidas.cend(), [](const UnitLida &u) { return u.pendenteDeAviso; });
}

bool UnitsLidasDespacho::jaLida(const QString &codigo) const
{
    return std::any_of(m_lidas.cbegin(), m_lidas.cend(), [&codigo](const UnitLida &u) { return u.codigo == codigo; });
}

void UnitsLidasDespacho::novaLista()
{
    m_lista.avancar();
    m_verificando = 0;
}

void UnitsLidasDespacho::limpar()
{
    novaLista();
    m_lidas = {};
    m_despachadas = false;
}

// Unlike limpar, this keeps the units so they can still be listed, and m_despachadas makes ler
// ignore further codes until limpar lowers it.
void UnitsLidasDespacho::marcarDespachadas()
{
    novaLista();
    m_despachadas = true;
    Q_EMIT changed();
}

QCoro::Task<ResultadoLeituraUnit> UnitsLidasDespacho::ler(QString texto)
{
    const QString codigo = texto.trimmed();
    if (codigo.isEmpty() || m_despachadas || !(m_model->linha() || m_model->linhaACaminho()))
        co_return ResultadoLeituraUnit{};
    if (jaLida(codigo))
        co_return ResultadoLeituraUnit{.situacao = LeituraUnit::repetida};

    // Two guards are needed: one falls when the choice changes in the model, the other when this
    // list is emptied or dispatched while the choice stays.
    const GuardaResposta guarda(m_model, &m_model->geracaoEscolha());
    const GuardaResposta daLista(this, &m_lista);
    // CONFIRMAR waits for this code: a dispatch never leaves without a unit the clerk read.
    const Verificacao verificacao(this);
    if (!m_model->linha()) {
        co_await m_model->esperarLinha();
        if (!guarda || !daLista)
            co_return ResultadoLeituraUnit{};
        // A refused line checks no unit: the code is refused for the line's reason.
        if (!m_model->linha())
            co_return ResultadoLeituraUnit{.mensagem
                                           = m_model->falhaLinha() ? m_model->falhaLinha()->mensagem() : std::nullopt,
                                           .situacao = LeituraUnit::recusada};
        // Two reads of one code can both pass the first check while the line is loading; if the
        // other has been stored by now, this one stops before asking the server.
        if (jaLida(codigo))
            co_return ResultadoLeituraUnit{.situacao = LeituraUnit::repetida};
    }
    // A copy, so the item sent and the lot compared after the wait come from the same line.
    const LinhaSequenciaDespacho linha = *m_model->linha();
    const CargasDespacho::EmCurso carga(m_cargas);
    std::optional<UnitValidadaDespacho> validada;
    std::exception_ptr erro;
    try {
        QCoro::Task<UnitValidadaDespacho> chamada = m_fonte->validarUnit(codigo, linha.iditemembarque, m_usuario);
        validada.emplace(co_await std::move(chamada));
    } catch (...) {
        // The exception is kept rather than answered here, because staleness has to be tested
        // first for failures and successes alike.
        erro = std::current_exception();
    }
    // A refusal of a unit read under another item, or into units already dispatched, is as stale as its
    // acceptance.
    if (!guarda || !daLista)
        co_return ResultadoLeituraUnit{};
    if (!validada)
        co_return ResultadoLeituraUnit{.mensagem = CargasDespacho::falhaDe(erro).mensagem(),
                                       .situacao = LeituraUnit::recusada};
    // The same code may have been read again while this one was on its way.
    if (jaLida(codigo))
        co_return ResultadoLeituraUnit{.situacao = LeituraUnit::repetida};
    // For a line of lot A and a unit of lot B the unit is stored, yet marked pending, which holds
    // prontas at false until manterForaDaSequencia or descartar is called for it.
    const bool fora = validada->lote != linha.lote;
    QList<UnitLida> lidas = m_lidas;
    lidas.append(
        UnitLida{.codigo = codigo, .validada = std::move(*validada), .foraDoLote = fora, .pendenteDeAviso = fora});
    m_lidas = std::move(lidas);
    co_return ResultadoLeituraUnit{.situacao = fora ? LeituraUnit::pendenteDeAviso : LeituraUnit::aceita};
}

void UnitsLidasDespacho::descartar(const QString &codigo)
{
    QList<UnitLida> lidas;
    for (const UnitLida &u : m_lidas) {
        if (u.codigo != codigo)
            lidas.append(u);
    }
    m_lidas = std::move(lidas);
    Q_EMIT changed();
}

void UnitsLidasDespacho::manterForaDaSequencia(const QString &codigo)
{
    QList<UnitLida> lidas;
    for (const UnitLida &u : m_lidas) {
        lidas.append(
            u.codigo == codigo
                ? UnitLida{.codigo = u.codigo, .validada = u.validada, .foraDoLote = true, .pendenteDeAviso = false}
                : u);
    }
    m_lidas = std::move(lidas);
    Q_EMIT changed();
}

} // namespace dromik

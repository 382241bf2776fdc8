/*
 * Looks workers up on the server as text is typed, with a pause before each call. A change of text
 * arms the timer, the timer's handler starts buscar, and its answer replaces m_resultados, from
 * which the offered options are built. The handler and the answer each compare their own text with
 * m_textoBusca and give up when it has moved on.
 */
#include "mao_de_obra_busca.h"

#include "api/api.h"
#include "api/api_relatorios.h"
#include "utils/acao_tela.h"
#include "utils/propriedade.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

QStringList res(const QList<ColaboradorMaoDeObra> &colaboradores)
{
    QStringList lista;
    for (const ColaboradorMaoDeObra &c : colaboradores)
        lista << c.re;
    return lista;
}

} // namespace

MaoDeObraBusca::MaoDeObraBusca(Api &api, std::unique_ptr<Temporizador> pausa, QObject *parent)
    : QObject(parent)
    , m_api(api)
    , m_pausa(std::move(pausa))
{ }

MaoDeObraBusca::~MaoDeObraBusca() = default;

std::optional<ColaboradorMaoDeObra> MaoDeObraBusca::unicoComRe(const QString &re) const
{
    const auto igual = [&](const ColaboradorMaoDeObra &c) { return c.re == re; };
    // An R.E shared by two results gives nullopt just as an unknown one does, so the caller never
    // gets an arbitrary pick.
    if (std::count_if(m_resultados.cbegin(), m_resultados.cend(), igual) != 1)
        return std::nullopt;
    return *std::find_if(m_resultados.cbegin(), m_resultados.cend(), igual);
}

void MaoDeObraBusca::setOpcoes(QStringList opcoes)
{
    definirPropriedade(this, m_opcoes, std::move(opcoes), &MaoDeObraBusca::opcoesChanged);
}

void MaoDeObraBusca::reiniciar()
{
    // Advancing the session makes a buscar still awaiting its answer stop at its guard instead of
    // refilling the results cleared below.
    m_sessao.avancar();
    m_pausa->parar();
    m_textoBusca.clear();
    m_resultados.clear();
    setOpcoes({});
}

void MaoDeObraBusca::textoBuscaMudou(const QString &texto)
{
    if (texto.trimmed().isEmpty()) {
        // An earlier text's lookup still waiting would fill a blank field.
        m_textoBusca = texto;
        m_pausa->parar();
        setOpcoes({});
        return;
    }
    m_textoBusca = texto;
    setOpcoes(res(m_resultados));
    m_pausa->iniciar(pausaDaBusca, [this, texto] {
        if (m_textoBusca == texto)
            lancarEmSegundoPlano(this, u"GetAllMaoDeObraBtCPFRE"_s, [this, texto] { return buscar(texto); });
        // Once, after the pause; last, as the timer may drop this very handler.
        m_pausa->parar();
    });
}

// The text is taken by value so that the coroutine keeps its own copy across the co_await.
QCoro::Task<> MaoDeObraBusca::buscar(QString texto)
{
    const GuardaResposta guarda(this, &m_sessao);
    QList<ColaboradorMaoDeObra> achados = co_await m_api.relatorios().GetAllMaoDeObraBtCPFRE(texto);
    // Only the answer to the text still in the field is kept.
    if (!guarda || m_textoBusca != texto)
        co_return;
    m_resultados = std::move(achados);
    setOpcoes(res(m_resultados));
}

void MaoDeObraBusca::escolherOpcao(int indice)
{
    // Options are built from m_resultados in order, so an option's index is also its worker's
    // index.
    if (indice < 0 || indice >= m_resultados.size())
        return;
    if (m_aoEscolher)
        m_aoEscolher(m_resultados.at(indice));
}

} // namespace dromik

#include "moc_mao_de_obra_busca.cpp"

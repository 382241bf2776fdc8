#pragma once

#include "components/controles/entrada_dropdown.h"
#include "components/controles/itens_dropdown.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQmlIntegration>

#include <chrono>
#include <functional>
#include <optional>

namespace dromik {

// The logic of the searchable drop-down list the feature screens pick server records from. Each opening
// loads the entries anew through the owner's loader (page by page when a page size is set); the search
// text reloads after a pause in typing and, with the local filter, also filters what was loaded. The
// owner says which entries are the same choice through their keys and hears of every choice, the user's
// and its own, through one handler.
class DropdownBusca : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::ItensDropdown *itens READ itens CONSTANT)
    // The chosen entry as a list of at most one row, for the chosen-value delegate; empty while nothing
    // is chosen and for the "no record" choice.
    Q_PROPERTY(dromik::ItensDropdown *escolha READ escolha CONSTANT)
    Q_PROPERTY(QString busca READ busca WRITE setBusca NOTIFY buscaChanged)
    Q_PROPERTY(bool carregando READ carregando NOTIFY carregandoChanged)
    // The last load failed: the list shown is no answer of the server's. The next opening loads again.
    Q_PROPERTY(bool falhou READ falhou NOTIFY carregandoChanged)
    // The last page came full: scrolling to the end may ask for the next one.
    Q_PROPERTY(bool temMais READ temMais NOTIFY temMaisChanged)
    Q_PROPERTY(bool temEscolha READ temEscolha NOTIFY escolhaChanged)
    Q_PROPERTY(bool escolhaVazia READ escolhaVazia NOTIFY escolhaChanged)
    Q_PROPERTY(QString tituloEscolhido READ tituloEscolhido NOTIFY escolhaChanged)
    Q_PROPERTY(QString subtituloEscolhido READ subtituloEscolhido NOTIFY escolhaChanged)
    // Where the list was scrolled to; kept between openings, back to the top at each new search.
    Q_PROPERTY(qreal posicaoRolagem READ posicaoRolagem WRITE setPosicaoRolagem NOTIFY posicaoRolagemChanged)

public:
    using Pagina = QList<EntradaDropdown>;
    // (search text, offset of the first entry wanted) -> the page of entries from there.
    using Carregador = std::function<QCoro::Task<Pagina>(QString busca, qsizetype inicio)>;
    // The entry chosen, or nullptr when the choice was cleared; valid only during the call.
    using AoEscolher = std::function<void(const EntradaDropdown *escolhida)>;

    explicit DropdownBusca(QObject *parent = nullptr);

    // With `tamanhoPagina` 0 the loader is asked once per opening or search, for everything.
    void setCarregador(Carregador carregador, qsizetype tamanhoPagina = 0);
    // Keep only the loaded entries whose filter text holds the search text, in any letter case.
    void setFiltroLocal(bool filtroLocal);
    void setAtrasoBusca(std::chrono::milliseconds atraso);
    // The pause after the last change of the search text before the list reloads.
    [[nodiscard]] std::chrono::milliseconds atrasoBusca() const { return m_timerBusca.intervalAsDuration(); }
    void setAoEscolher(AoEscolher aoEscolher) { m_aoEscolher = std::move(aoEscolher); }

    // The owner's own choice: runs the handler as a choice of the user does.
    void escolher(EntradaDropdown entrada);
    // Runs the handler with nullptr.
    void limparEscolha();
    [[nodiscard]] const std::optional<EntradaDropdown> &escolhida() const { return m_escolhida; }

    [[nodiscard]] ItensDropdown *itens() const { return m_itens; }
    [[nodiscard]] ItensDropdown *escolha() const { return m_escolha; }
    [[nodiscard]] QString busca() const { return m_busca; }
    void setBusca(const QString &busca);
    [[nodiscard]] bool carregando() const { return m_carregando; }
    [[nodiscard]] bool falhou() const { return m_falhou; }
    [[nodiscard]] bool temMais() const { return m_temMais; }
    [[nodiscard]] bool temEscolha() const { return m_escolhida.has_value(); }
    [[nodiscard]] bool escolhaVazia() const { return m_escolhida && m_escolhida->vazia; }
    [[nodiscard]] QString tituloEscolhido() const
    {
        return m_escolhida ? comoEscolhida(*m_escolhida).titulo : QString();
    }
    [[nodiscard]] QString subtituloEscolhido() const { return m_escolhida ? m_escolhida->subtitulo : QString(); }
    [[nodiscard]] qreal posicaoRolagem() const { return m_posicaoRolagem; }
    void setPosicaoRolagem(qreal posicao);

    // (Re)loads from offset 0 with the current search text; answers of earlier loads are dropped.
    Q_INVOKABLE void abrir();
    // Drops the answers still on their way and a pending search, and forgets the search text.
    Q_INVOKABLE void fechar();
    // The user's tap on an entry of `itens`; disabled entries are not chosen.
    Q_INVOKABLE void escolherIndice(int indice);
    // The next page, while open, not loading and the last page was full.
    Q_INVOKABLE void carregarMais();

Q_SIGNALS:
    void buscaChanged();
    void carregandoChanged();
    void temMaisChanged();
    void escolhaChanged();
    void posicaoRolagemChanged();
    // A load from offset 0 arrived: the view puts the list back at `posicaoRolagem`.
    void recarregada();
    // The user chose an entry of the list (after the handler ran): the view closes.
    void escolhidoPeloUsuario();

private:
    // The entry as the field shows it once chosen: with its chosen title, when it has one.
    [[nodiscard]] static EntradaDropdown comoEscolhida(EntradaDropdown entrada)
    {
        if (!entrada.tituloEscolhido.isEmpty())
            entrada.titulo = entrada.tituloEscolhido;
        return entrada;
    }
    void recarregar();
    [[nodiscard]] QCoro::Task<> carregar(QString busca, qsizetype inicio);
    void receber(Pagina pagina, qsizetype inicio, bool falhou);
    [[nodiscard]] Pagina filtrar(const Pagina &entradas) const;
    void definirEscolha(std::optional<EntradaDropdown> entrada);
    // The chosen entry as a fresh page has it, when the page holds it.
    void atualizarEscolhida(const Pagina &pagina);
    void setCarregando(bool carregando, bool falhou = false);
    void setTemMais(bool temMais);

    ItensDropdown *m_itens;
    ItensDropdown *m_escolha;
    Carregador m_carregador;
    qsizetype m_tamanhoPagina = 0;
    bool m_filtroLocal = false;
    AoEscolher m_aoEscolher;
    QTimer m_timerBusca;
    QString m_busca;
    QString m_buscaCarregada; // the text of the load on screen: the local filter uses it
    Pagina m_carregadas; // everything loaded since the last reload, before the local filter
    std::optional<EntradaDropdown> m_escolhida;
    GeracaoEscolha m_carga; // one per load from offset 0 and per closing: older answers are dropped
    bool m_aberto = false;
    bool m_carregando = false;
    bool m_falhou = false;
    bool m_temMais = false;
    qreal m_posicaoRolagem = 0;
};

} // namespace dromik

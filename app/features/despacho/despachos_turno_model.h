#pragma once

#include "components/controles/lista_simples_de.h"
#include "fonte_despacho.h"
#include "linhas_tabela.h"
#include "utils/guarda_resposta.h"
#include "utils/resultado_acao.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <exception>
#include <memory>
#include <optional>

namespace dromik {

class EstadoCarga;

// The dispatches of one shift day, narrowed by shift, day and vessel operation; it only reads. The first
// load brings the shifts, the vessel operations, the current shift and its day; every filter change then
// reloads the list. Reloads may overlap: only the newest stores its list or failure and ends `processando`
// (a load state: the newest load wins), and the list shown stays until it does.
class DespachosTurnoModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool processando READ processando NOTIFY changed)
    Q_PROPERTY(bool falhou READ falhou NOTIFY changed)
    // The server's text, or the generic one when it gave none.
    Q_PROPERTY(QString textoFalha READ textoFalha NOTIFY changed)
    Q_PROPERTY(bool temDia READ temDia NOTIFY changed)
    Q_PROPERTY(QDateTime dia READ diaOuInvalido NOTIFY changed)
    Q_PROPERTY(QString textoDia READ textoDia NOTIFY changed) // "dd/MM/yyyy", empty without a day
    Q_PROPERTY(bool temLista READ temLista NOTIFY changed)
    Q_PROPERTY(bool listaVazia READ listaVazia NOTIFY changed)
    Q_PROPERTY(QString textoTotalDespachos READ textoTotalDespachos NOTIFY changed)
    Q_PROPERTY(QString textoTotalUnits READ textoTotalUnits NOTIFY changed)
    Q_PROPERTY(dromik::ListaSimples *turnos READ turnosLista CONSTANT)
    Q_PROPERTY(dromik::ListaSimples *naves READ navesLista CONSTANT)
    Q_PROPERTY(dromik::LinhasTabela *linhas READ linhas CONSTANT)
    Q_PROPERTY(dromik::LinhasTabela *caminhoes READ caminhoes CONSTANT)

public:
    // An item of the shift filter; none is the no-shift item.
    struct ItemTurno {
        std::optional<qint64> id;
        QString nome;
        bool operator==(const ItemTurno &outro) const { return id == outro.id; }
    };
    // An item of the vessel filter; none is "all vessels".
    struct ItemNave {
        std::optional<qint64> id;
        QString texto;
        bool operator==(const ItemNave &outro) const { return id == outro.id; }
    };

    // Over the process's client.
    explicit DespachosTurnoModel(QObject *parent = nullptr);
    explicit DespachosTurnoModel(std::shared_ptr<FonteDespacho> fonte, QObject *parent = nullptr);

    [[nodiscard]] bool processando() const;
    [[nodiscard]] bool falhou() const { return m_falha.has_value(); }
    [[nodiscard]] QString textoFalha() const;
    [[nodiscard]] bool temDia() const { return m_dia.has_value(); }
    [[nodiscard]] const std::optional<QDateTime> &dia() const { return m_dia; }
    [[nodiscard]] QDateTime diaOuInvalido() const { return m_dia.value_or(QDateTime()); }
    [[nodiscard]] QString textoDia() const;
    [[nodiscard]] bool temLista() const { return m_lista.has_value(); }
    [[nodiscard]] bool listaVazia() const { return m_lista && m_lista->linhas.isEmpty(); }
    [[nodiscard]] QString textoTotalDespachos() const;
    [[nodiscard]] QString textoTotalUnits() const;
    [[nodiscard]] ListaSimples *turnosLista() const { return m_turnos.controlador(); }
    [[nodiscard]] ListaSimples *navesLista() const { return m_naves.controlador(); }
    [[nodiscard]] LinhasTabela *linhas() const { return m_linhas; }
    [[nodiscard]] LinhasTabela *caminhoes() const { return m_caminhoes; }

    [[nodiscard]] quint64 geracao() const { return m_geracao.valor(); }
    [[nodiscard]] std::optional<qint64> idTurno() const { return m_idTurno; }
    [[nodiscard]] bool semTurno() const { return m_semTurno; }
    [[nodiscard]] std::optional<qint64> idEmbarque() const { return m_idEmbarque; }
    [[nodiscard]] const std::optional<ListaTurnoDespacho> &lista() const { return m_lista; }
    [[nodiscard]] const std::optional<FalhaApiDespacho> &falha() const { return m_falha; }

    void iniciar(std::optional<qint64> idEmbarque);
    void recarregar();
    Q_INVOKABLE void trocarDia(const QDateTime &dia);
    void trocarTurno(std::optional<qint64> idTurno, bool semTurno);
    void trocarNave(std::optional<qint64> idEmbarque);

    // The screen's opening; an id of 0 or less is no vessel operation.
    Q_INVOKABLE void abrir(qint64 idEmbarque);
    // The failure row's button: the first load again while no day is known, else a reload.
    Q_INVOKABLE void tentarDeNovo();

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] QCoro::Task<ResultadoAcao> doIniciar();
    [[nodiscard]] QCoro::Task<ResultadoAcao> doRecarregar();
    // Logs the error's type under "despachos_turno" and gives it as a dispatch failure.
    [[nodiscard]] static FalhaApiDespacho falhaDe(const std::exception_ptr &erro);
    void mostrarFiltros();
    void mostrarLista();

    std::shared_ptr<FonteDespacho> m_fonte;
    GeracaoEscolha m_geracao;
    ListaSimplesDe<ItemTurno> m_turnos;
    ListaSimplesDe<ItemNave> m_naves;
    LinhasTabela *m_linhas;
    LinhasTabela *m_caminhoes;
    EstadoCarga *m_carga; // the first load, then each reload

    QList<EmbarqueOperacao> m_embarques;
    std::optional<qint64> m_idTurno;
    bool m_semTurno = false;
    std::optional<QDateTime> m_dia;
    std::optional<qint64> m_idEmbarque;
    std::optional<ListaTurnoDespacho> m_lista;
    std::optional<FalhaApiDespacho> m_falha;
};

} // namespace dromik

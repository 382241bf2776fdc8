#pragma once

#include "Interfaces/relatorio_mao_de_obra.h"
#include "Interfaces/ua_mao_de_obra.h"
#include "components/carga_e_envio/estado_carga.h"
#include "components/controles/dropdown_de.h"
#include "linha_relatorio_mao_de_obra.h"
#include "servicos.h"
#include "utils/carregado.h"
#include "utils/guarda_resposta.h"
#include "utils/resultado_acao.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

class MaoDeObraModel;

// The labour reports of one visit: the filter chosen (one day, an interval, pending or finished), its values
// and the last results. Made anew at each visit; the values and the results outlive a change of filter.
// Dates and units are kept apart from what the forms show: the one-day field and the interval's end share
// one text, and each pending or finished form opens with blank drop-downs over the units chosen before.
class RelatoriosMaoDeObraModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int filtro READ filtro WRITE setFiltro NOTIFY changed)
    Q_PROPERTY(bool carregando READ carregando NOTIFY changed)
    // The search by date the results wait for.
    Q_PROPERTY(dromik::EstadoCarga *carga READ carga CONSTANT)
    // The interval's start field.
    Q_PROPERTY(QString primeiraData READ primeiraData NOTIFY changed)
    // The one-day field and the interval's end field.
    Q_PROPERTY(QString segundaData READ segundaData NOTIFY changed)
    Q_PROPERTY(QList<dromik::LinhaRelatorioMaoDeObra> linhas READ linhas NOTIFY changed)
    Q_PROPERTY(dromik::DropdownBusca *solicitanteDropdown READ solicitanteDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *cedenteDropdown READ cedenteDropdown CONSTANT)

public:
    enum Filtro { NENHUM = -1, DIA = 1, INTERVALO = 2, PENDENTES = 3, FINALIZADOS = 4 };
    Q_ENUM(Filtro)

    static constexpr int duracaoToast = 4000;

    // Over the process's client and labour model.
    explicit RelatoriosMaoDeObraModel(QObject *parent = nullptr);
    RelatoriosMaoDeObraModel(const Servicos &servicos, MaoDeObraModel *maoDeObraModel, QObject *parent = nullptr);

    [[nodiscard]] int filtro() const { return m_filtro; }
    void setFiltro(int filtro);
    [[nodiscard]] bool carregando() const;
    [[nodiscard]] EstadoCarga *carga() const { return m_buscaPorData; }
    [[nodiscard]] QString primeiraData() const { return m_primeiraData; }
    [[nodiscard]] QString segundaData() const { return m_segundaData; }
    [[nodiscard]] QList<LinhaRelatorioMaoDeObra> linhas() const { return linhasDosRelatorios(m_relatorios); }
    [[nodiscard]] DropdownBusca *solicitanteDropdown() const { return m_solicitantes.controlador(); }
    [[nodiscard]] DropdownBusca *cedenteDropdown() const { return m_cedentes.controlador(); }

    [[nodiscard]] const std::optional<QString> &dataInicio() const { return m_dataInicio; }
    [[nodiscard]] const std::optional<QString> &dataFim() const { return m_dataFim; }
    [[nodiscard]] qint64 idua() const { return m_idua; }
    [[nodiscard]] qint64 iduamaodeobra() const { return m_iduamaodeobra; }
    [[nodiscard]] const QList<RelatorioMaoDeObraInterface> &relatorios() const { return m_relatorios; }

    // "Limpar Filtro": the form goes, the results stay.
    Q_INVOKABLE void limparFiltro() { setFiltro(NENHUM); }
    // The one-day field: a pick searches that day.
    Q_INVOKABLE void escolherDia();
    // The interval's start field: no search.
    Q_INVOKABLE void escolherInicio();
    // The interval's end field: a pick searches the interval.
    Q_INVOKABLE void escolherFim();
    // "BUSCAR" of the pending or the finished form; nothing while the labour model is processing.
    Q_INVOKABLE void buscar();

    // The searches, each replacing the results; completes once the results are in.
    [[nodiscard]] QCoro::Task<> searchOnTapInicio();
    [[nodiscard]] QCoro::Task<> searchOnTap();
    [[nodiscard]] QCoro::Task<> searchTodosPendentes();
    [[nodiscard]] QCoro::Task<> searchTodosFinalizado();

Q_SIGNALS:
    void changed();

private:
    using Pedido = std::function<QCoro::Task<Carregado<QList<RelatorioMaoDeObraInterface>>>()>;

    [[nodiscard]] QCoro::Task<> pesquisar(Pedido pedido);
    [[nodiscard]] QCoro::Task<> escolherData(bool primeira, bool pesquisa);
    [[nodiscard]] QCoro::Task<ResultadoAcao> buscarPorData(bool umDia);
    [[nodiscard]] QCoro::Task<QList<UaMaoDeObraModel>> carregarUas(QString busca, bool cedente);
    void recusar(const QString &texto);

    Api &m_api;
    UiPort *m_ui;
    QPointer<MaoDeObraModel> m_maoDeObra;

    int m_filtro = NENHUM;
    QString m_primeiraData;
    QString m_segundaData;
    std::optional<QString> m_dataInicio;
    std::optional<QString> m_dataFim;
    qint64 m_idua = 0;
    qint64 m_iduamaodeobra = 0;
    QList<RelatorioMaoDeObraInterface> m_relatorios;
    DropdownDe<UaMaoDeObraModel> m_solicitantes;
    DropdownDe<UaMaoDeObraModel> m_cedentes;
    // One per search: only the newest fills the results.
    GeracaoEscolha m_busca;
    // The date searches' progress: a newer pick's search, or a press of "BUSCAR", leaves an older one behind.
    EstadoCarga *m_buscaPorData;
};

} // namespace dromik

#pragma once

// One bay/sub-bay pair of a loading by bay: the choices, the sub-bay lists of the chosen bay and the
// occupancy of its sub-bays. The loading model owns it and changes it as the clerk chooses.

#include "Interfaces/bloco.h"
#include "Interfaces/ocupacao_sub_vao.h"
#include "situacao_sub_vao.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <optional>
#include <utility>
#include <vector>

namespace dromik {
class EstadoCarga;
} // namespace dromik

namespace dromik::embarque {

class ParSubVao : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a pair belongs to its ParesSubVao")
    Q_PROPERTY(qint64 idBloco READ idBloco WRITE setIdBloco NOTIFY idBlocoChanged)
    Q_PROPERTY(qint64 idSubBloco READ idSubBloco WRITE setIdSubBloco NOTIFY idSubBlocoChanged)
    Q_PROPERTY(QString nomeSubVao READ nomeSubVao WRITE setNomeSubVao NOTIFY nomeSubVaoChanged)
    // The occupancy of the bay's sub-bays on its way or failed to load: after a failure, which modes the chosen
    // sub-bay allows cannot be told until it loads.
    Q_PROPERTY(dromik::EstadoCarga *cargaOcupacao READ cargaOcupacao CONSTANT)

public:
    // Child sub-bays keyed by the sub-bay chosen above them, in the order they were added.
    using SubvaosFilhos = std::vector<std::pair<qint64, QList<Bloco>>>;

    explicit ParSubVao(QObject *parent = nullptr);

    [[nodiscard]] qint64 idBloco() const { return m_idBloco; }
    void setIdBloco(qint64 id);
    [[nodiscard]] qint64 idSubBloco() const { return m_idSubBloco; }
    void setIdSubBloco(qint64 id);
    [[nodiscard]] QString nomeSubVao() const { return m_nomeSubVao; }
    void setNomeSubVao(const QString &nome);

    [[nodiscard]] const QList<Bloco> &subvaos() const { return m_subvaos; }
    void setSubvaos(QList<Bloco> subvaos);
    [[nodiscard]] const SubvaosFilhos &subvaosFilhos() const { return m_subvaosFilhos; }
    // Replaces the children of `idPai` in place, or adds them last.
    void setSubvaosFilhos(qint64 idPai, QList<Bloco> filhos);
    void limparSubvaosFilhos();

    [[nodiscard]] const QHash<qint64, OcupacaoSubVao> &ocupacoes() const { return m_ocupacoes; }
    void setOcupacoes(QHash<qint64, OcupacaoSubVao> ocupacoes);
    [[nodiscard]] EstadoCarga *cargaOcupacao() const { return m_cargaOcupacao; }
    // No bay: no occupancy, none loading, none failed.
    void esquecerOcupacao();
    // The bay's occupancy failed to load: the sub-bays' entries do not say which are fed.
    [[nodiscard]] bool ocupacaoFalhou() const;

    [[nodiscard]] std::optional<SituacaoSubVao> situacao(qint64 idCarga) const;
    [[nodiscard]] std::optional<OcupacaoSubVao> ocupacaoEscolhida() const;
    // "" when the chosen sub-bay has no occupancy.
    [[nodiscard]] QString remessaOcupante() const;

Q_SIGNALS:
    void idBlocoChanged();
    void idSubBlocoChanged();
    void nomeSubVaoChanged();
    void listasChanged();
    void ocupacoesChanged();

private:
    qint64 m_idBloco = 0;
    qint64 m_idSubBloco = 0;
    QString m_nomeSubVao;
    QList<Bloco> m_subvaos;
    SubvaosFilhos m_subvaosFilhos;
    QHash<qint64, OcupacaoSubVao> m_ocupacoes;
    EstadoCarga *m_cargaOcupacao;
};

} // namespace dromik::embarque

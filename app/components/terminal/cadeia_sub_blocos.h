#pragma once

#include "Interfaces/bloco.h"
#include "components/controles/dropdown_de.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQmlIntegration>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace dromik {

class Api;

// A bay and the sub-bays inside it, level by level: the bay's own sub-bays first, then, for each sub-bay
// chosen that holds sub-bays of its own, one more level with those, in the order they were opened. The
// sub-bay that counts is the one chosen last, at whatever level. A choice in the first level starts the
// levels below over; a deeper choice adds its level once. A level is filed under the sub-bay that asked for
// it, and answers for a bay or a first-level sub-bay the clerk has left are dropped.
//
// The owner says which bays are offered (blocos().setCarregador) and may say where the first level comes
// from; the deeper levels always come from the server's sub-bays of a sub-bay.
class CadeiaSubBlocos : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the screen models")
    Q_PROPERTY(dromik::DropdownBusca *blocoDropdown READ blocoDropdown CONSTANT)
    // One drop-down per level that has sub-bays to offer. Notified only when the levels change, since the
    // view builds a list for each.
    Q_PROPERTY(QVariantList niveis READ niveis NOTIFY niveisChanged)
    Q_PROPERTY(qint64 idBloco READ idBloco NOTIFY changed)
    Q_PROPERTY(qint64 idSubBloco READ idSubBloco NOTIFY changed)

public:
    // The first level for a bay.
    using CarregadorSubBlocos = std::function<QCoro::Task<QList<Bloco>>(qint64 idBloco)>;

    CadeiaSubBlocos(Api &api, QObject *parent);
    ~CadeiaSubBlocos() override;

    [[nodiscard]] DropdownDe<Bloco> &blocos() { return m_blocos; }
    [[nodiscard]] DropdownBusca *blocoDropdown() const { return m_blocos.controlador(); }
    [[nodiscard]] QVariantList niveis() const;
    [[nodiscard]] qint64 idBloco() const { return m_idBloco; }
    [[nodiscard]] qint64 idSubBloco() const { return m_idSubBloco; }
    [[nodiscard]] const QList<Bloco> &subvaos() const { return *m_niveis.front().blocos; }
    // The deeper levels opened so far: a sub-bay's id and its own sub-bays, in the order they were added.
    [[nodiscard]] QList<std::pair<qint64, QList<Bloco>>> subvaosFilhos() const;

    // By default the server's sub-bays of the bay.
    void setCarregadorSubBlocos(CarregadorSubBlocos carregador);

    // A bay chosen: the sub-bay and every level are cleared, and answers for the old bay dropped. The
    // bay field calls it, then getSubvaos, at each choice.
    void setBloco(qint64 id);
    [[nodiscard]] QCoro::Task<> getSubvaos();
    // A sub-bay chosen at the first level (which clears the deeper ones) or a deeper one; its own sub-bays
    // are asked for without waiting.
    void setSubBloco(qint64 id, bool isFirstSubBloco);
    [[nodiscard]] QCoro::Task<> getSubvaosByIdSubBloco(qint64 id);
    // Nothing chosen, no levels, the bay field empty.
    void limpar();

Q_SIGNALS:
    void changed();
    void niveisChanged();
    // A choice in the bay field, after the chain has taken it.
    void blocoEscolhido(qint64 id);
    // A choice at any level, after the chain has taken it.
    void subBlocoEscolhido(qint64 id);

private:
    struct Nivel {
        qint64 idPai = 0; // the sub-bay whose sub-bays these are; 0 for the bay's
        std::shared_ptr<QList<Bloco>> blocos = std::make_shared<QList<Bloco>>();
        std::unique_ptr<DropdownDe<Bloco>> dropdown;
    };

    void criarNivel(qint64 idPai, QList<Bloco> blocos);
    void removerNiveisAbaixo(size_t primeiro);

    Api &m_api;
    DropdownDe<Bloco> m_blocos;
    CarregadorSubBlocos m_carregadorSubBlocos;
    std::vector<Nivel> m_niveis; // [0]: the bay's sub-bays, always there
    qint64 m_idBloco = 0;
    qint64 m_idSubBloco = 0;
    GeracaoEscolha m_escolhaBloco;
    GeracaoEscolha m_escolhaNivel;
};

} // namespace dromik

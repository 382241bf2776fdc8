#pragma once

#include "Interfaces/item_embarque.h"
#include "embarque_leituras_utils.h"

#include <QCoroTask>
#include <QObject>

#include <optional>

namespace dromik {

class EmbarqueModel;

// A pick of a sequence on the sequence loading screen: with the ordered loading right, refused while the
// hold has another sequence open (the clerk is told which, and the pick is undone) or while its open sequences
// fail to load (told so, and undone too); otherwise taken, and the clerk warned of the readings other users left
// in it.
class EscolhaDeSequencia : public QObject
{
    Q_OBJECT

public:
    explicit EscolhaDeSequencia(EmbarqueModel &modelo);

    // Completes once the pick was taken and warned of, refused, or left for a later one.
    [[nodiscard]] QCoro::Task<> escolher(std::optional<ItemEmbarque> escolhido);

private:
    // Whether the hold lets `item` be loaded now; false also when another pick came meanwhile.
    [[nodiscard]] QCoro::Task<bool> naOrdem(ItemEmbarque item);
    // The pick undone: no sequence chosen.
    void recusar();
    [[nodiscard]] QCoro::Task<> avisarContinuidadeLeitura(embarque::MapaDeLeitores leitores);

    EmbarqueModel &m_modelo;
};

} // namespace dromik

#pragma once

// A vessel as the planner service registers it, with its holds and their tiers. The loading-interruption
// screen offers the holds by number and the cranes 1 to qtrecursobordo.

#include "record/record_decl.h"

#include <QList>
#include <QString>

namespace dromik {

// A tier of a hold. Only ever read.
struct Tier {
    qint64 id = 0;
    qint64 idporao = 0;
    QString descricaoporao;
    QString descricaovessel;
    QString nome;
    qint64 numero = 0;
    qint64 largura = 0;
    qint64 comprimento = 0;

    DROMIK_RECORD(Tier)
};

// A hold of a vessel; the interruption screen keys a table by it, hence the hash. Only ever read.
struct Porao {
    qint64 id = 0;
    qint64 idvessel = 0;
    QString nome;
    qint64 numero = 0;
    QList<Tier> tiers; // missing or null fails the read
    qint64 altura = 0;
    qint64 capacidade = 0;
    QString descricaonavio;

    DROMIK_RECORD(Porao)
};

// The vessel the loading models hold before a choice is Vessel{}.
struct Vessel {
    qint64 id = 0;
    QString armador;
    qint64 qtporoes = 0;
    QString imo;
    QString vesselname;
    QString shiptype;
    QString flag;
    QList<Porao> poroes; // missing or null fails the read
    qint64 grosstonnage = 0;
    qint64 lengthoverall = 0;
    qint64 beam = 0;
    qint64 draft = 0;
    QString grossreg;
    QString jibcranes;
    QString guindaste;
    QString ponterolante;
    QString pranchadia;
    QString pranchacontratual;
    // Read only: never written back, printed or compared.
    qint64 qtrecursobordo = 0;

    DROMIK_RECORD(Vessel)
};

} // namespace dromik

#pragma once

// One container of a booking as the booking item lookup gives it: weights, seal, dates, its six photos and
// the units stuffed into it.

#include "record/record_decl.h"
#include "unit.h"

#include <QList>
#include <QString>

namespace dromik {

// Photos are base64 texts, held as the server sent them (never decoded here); each is read from its key
// or, when that holds nothing, from a second spelling, and "" when there is none. Photos 4 to 6 are read
// preferably from "foto4B64" to "foto6B64" but written under "foto4" to "foto6". The units are required:
// an item without them does not read. Equal when all thirty fields are.
struct BookingItem {
    qint64 id = 0;
    QString container;
    QString mgw; // maximum gross weight, as text
    qint64 vgm = 0;
    qint64 tara = 0;
    QString tipo;
    QString tamanho;
    qint64 qtdvolumeestufado = 0;
    qint64 pesoliquidoestufado = 0;
    QString lacreexportacao;
    QString dataretirada; // dates stay the server's text
    QString dataestufagem;
    QString useradd;
    QString userupd;
    QString userdel;
    QString dtadd;
    QString dtupd;
    QString dtdel;
    QString portafechadaB64; // photo 1: the closed door
    QString containerfechadoB64; // photo 2: the closed container
    QString meiacargainicialB64; // photo 3: the container half loaded
    QString foto4;
    QString foto5;
    QString foto6;
    qint64 ativo = 0;
    qint64 idbooking = 0;
    qint64 idcontainer = 0;
    qint64 retiradavazio = 0; // a RetiradaVazio code; 0 (depot) when not sent
    qint64 quantidadeunit = 0;
    QList<Unit> units;

    DROMIK_RECORD(BookingItem)
};

} // namespace dromik

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="fr">
<context>
    <name>Tavrel</name>
    <message>
        <source>Départ Mesures Activité</source>
        <translation>Aktivitätsmessungen starten</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="fr">
<context>
    <name>StopPicture</name>
    <message>
        <location filename="../src/frame/ExperimentWindow.cpp" line="199"/>
        <source>Arret d&apos;urgence et sortie du programme</source>
        <extracomment>The hint of the stop picture, in every window: a click on it ends the program at once.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="61"/>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="77"/>
        <source>Activité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="78"/>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="177"/>
        <source>Moyenne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="79"/>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="179"/>
        <source>EcartType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="80"/>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="183"/>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="81"/>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="148"/>
        <source>Nb de mesures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="82"/>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="175"/>
        <source>No_de_mesure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="83"/>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="152"/>
        <source>Duree Comptage ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="84"/>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="204"/>
        <source>arrondi_a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="85"/>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="205"/>
        <source>Reste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="86"/>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="181"/>
        <source>EctTh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="87"/>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="185"/>
        <source>TempsTotal (sec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="88"/>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="141"/>
        <source>Mesure en cours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="89"/>
        <source>Arret d&apos;urgence et sortie du programme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="90"/>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="150"/>
        <source>entre 2 et 60 000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="91"/>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="155"/>
        <source>entre 50 et 100 000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="92"/>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="230"/>
        <source>Diagramme en batons des nombres de désintégrations par unité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="95"/>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="231"/>
        <source> de temps de comptage</source>
        <extracomment>Line 2 of the title of the chart Chart1: the title&apos;s sentence goes on from line 1, &quot;Diagramme en batons des nombres de désintégrations par unité&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="96"/>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="97"/>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="238"/>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="243"/>
        <source>Mesures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="98"/>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="247"/>
        <source>Gauss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="99"/>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="253"/>
        <source>Poisson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="107"/>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="218"/>
        <source>Impression_Graphique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="108"/>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="188"/>
        <source>Impression_page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="109"/>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="219"/>
        <source>Rappel Fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="110"/>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="161"/>
        <source>choix de la distance source-compteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="111"/>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="157"/>
        <source>Distance en cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="112"/>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="166"/>
        <source>affiche ou n&apos;affiche pas la construction de l&apos;histogramme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="113"/>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="164"/>
        <source>Tracé temps réel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="114"/>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="165"/>
        <source>oui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="115"/>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="165"/>
        <source>non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="116"/>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="168"/>
        <source>Départ Mesures Activité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="117"/>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="118"/>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="220"/>
        <source>STOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="119"/>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="192"/>
        <source>Gauss ou Poisson ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="132"/>
        <source>Date, heure et noms de la séance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="200"/>
        <source>Réponse à la question Gauss ou Poisson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="209"/>
        <source>La 
moyenne 
max 
autorisée 
par la 
factorielle 
est 1754</source>
        <extracomment>A warning of the window&apos;s design, kept hidden: one sentence, broken by the window into lines as narrow as the French ones.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="260"/>
        <source>Nombre de désintégrations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="263"/>
        <source>Nombre de mesures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="266"/>
        <source>Nombre de mesures attendu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="109"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="124"/>
        <source>Intervalles de temps entre deux désintégrations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="125"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="193"/>
        <source>Nb de mesures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="126"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="204"/>
        <source>Moyenne en microseconde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="127"/>
        <source>Compte I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="128"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="208"/>
        <source>max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="129"/>
        <source>Largeur des classes de l&apos;histogramme en microseconde=tr </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="130"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="206"/>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="131"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="247"/>
        <source>No_Mesure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="132"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="249"/>
        <source>Reste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="133"/>
        <source>Arret d&apos;urgence et sortie du programme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="134"/>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="135"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="196"/>
        <source>entre 100 et 64 000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="136"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="230"/>
        <source>Départ Mesures Intervalles de temps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="137"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="202"/>
        <source>entre 25 et 1000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="138"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="272"/>
        <source>Liste des intervalles de temps (microseconde)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="141"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="161"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="273"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="281"/>
        <source> entre 2 désintégrations successives</source>
        <extracomment>Line 2 of the title of the chart Chart2: the title&apos;s sentence goes on from line 1, &quot;Liste des intervalles de temps (microseconde)&quot;.
----------
Line 2 of the title of the chart Chart1: the title&apos;s sentence goes on from line 1, &quot;Histogramme des intervalles de temps (ms)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="142"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="302"/>
        <source>Ln (Probabilité de non-désintégration pendant la durée dt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="145"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="303"/>
        <source> entre les instants t et t+dt)   (abscisse en ms) </source>
        <extracomment>Line 2 of the title of the chart Chart3: the title&apos;s sentence goes on from line 1, &quot;Ln (Probabilité de non-désintégration pendant la durée dt&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="146"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="370"/>
        <source>penteX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="147"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="165"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="358"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="375"/>
        <source>^2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="148"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="372"/>
        <source>penteY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="150"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="252"/>
        <source>Imprime1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="151"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="237"/>
        <source>Impression_page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="152"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="253"/>
        <source>Imprime2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="153"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="254"/>
        <source>Rappel Fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="154"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="236"/>
        <source>comme son nom l&apos;indique !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="155"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="235"/>
        <source>ReTrace si modif. de tr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="156"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="191"/>
        <source>choix de la distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="157"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="187"/>
        <source>Distance en cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="158"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="280"/>
        <source>Histogramme des intervalles de temps (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="162"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="289"/>
        <source>Ln(histogramme des temps entre 2 désintégrations)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="163"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="353"/>
        <source>pente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="164"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="355"/>
        <source>ordonnée à l&apos;origine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="166"/>
        <source>Le compteur Geiger a un temps mort de 0,1ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="167"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="183"/>
        <source>Choix de la distribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="168"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="184"/>
        <source>Distribution théorique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="169"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="184"/>
        <source>Compteur Geiger (delta T mini=0.1ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="180"/>
        <source>Arret d&apos;urgence et sortie du progra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="186"/>
        <source>Le compteuur Geiger a un temps mort de 0,1ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="198"/>
        <source>Largeur des classes de l&apos;histogramme en ms (tr) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="215"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="226"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="424"/>
        <source>1/Moyenne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="245"/>
        <source>Compte_I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="275"/>
        <source>Intervalles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="283"/>
        <source>Histogramme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="291"/>
        <source>Ln(histogramme)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="296"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="311"/>
        <source>Droite ajustée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="305"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="328"/>
        <source>Ln(probabilité)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="320"/>
        <source>N° de l&apos;intervalle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="321"/>
        <source>Intervalle (µs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="322"/>
        <source>Début de classe (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="323"/>
        <source>Nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="325"/>
        <source>Ln(nombre)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="327"/>
        <source>Temps (ms)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <location filename="../src/app/UnitMenu.cpp" line="42"/>
        <source>Noms des élèves : ils suivent la date et l&apos;heure sur les fenêtres, les impressions et les noms de fichier proposés</source>
        <extracomment>The hint of the menu&apos;s field where the students type their names.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/UnitMenu.cpp" line="97"/>
        <source>Menu de la séance de TP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/UnitMenu.cpp" line="127"/>
        <source>Désintégration du Cesium 137 :
D&apos;une façon très générale un corps radioactif qui se désintègre émet&#xa0;:
* des particules alpha chargées positivement. Ce sont des noyaux d&apos;hélium qui ont
des vitesses de 15000 à 20000&#xa0;km.s-1.
Ils sont peu pénétrants et vite arrêtés par une mince paroi métallique.
* des particules béta chargées négativement. Ce sont des électrons dont les vitesses
 vont de 100000 à 200000&#xa0;km.s-1.
Ils peuvent traverser quelques mm d&apos;aluminium.
* des rayons gamma très pénétrants, qui sont identiques à des rayons X de très petite
longueur d&apos;onde (doncde très forte énergie)&#xa0;; leur vitesse est celle de la lumière.

Le Césium 137 utilisé ici a une période de 30 ans. Il se transforme en Baryum 137.
Cette transformation se fait suivant deux voies différentes :
pour 7% des noyaux : émission d&apos;une particule béta d&apos;énergie maximum 1,18 MeV.
pour 93% des noyaux : émission d&apos;une particule béta d&apos;énergie maximum 0,51MeV.
Dix fois sur onze, cette particule béta est accompagné de l&apos;émission d&apos;un rayonnement
gamma de 662 keV d&apos;énergie.
Une fois sur onze, l&apos;émission du gamma est remplacé par celle d&apos;un électron (dit
&quot;&#xa0;électron de conversion&#xa0;&quot;) de 625 keV, issu du cortège électronique de l&apos;atome.

En moyenne, pour 1000 atomes de Césium 137 qui se transforment en Baryum 137,
on a émission de 1085 bétas ( 1085 = 1000 (0.07 + 0.93 + 0.93/11)) et de 845 gammas
 ( 845 = 1000 x 0.93x10/11), soit&#xa0;:&#xa0;
 70 bétas de 1.176MeV, 930  de 0.514MeV , 85  de 0.625MeV.</source>
        <extracomment>The physics text of the menu, in a wide panel. Paragraphs and the items of the list (&quot;* &quot;) begin on a line of their own; the panel breaks the other lines itself.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/UnitMenu.cpp" line="201"/>
        <source>Fin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/UnitMenu.cpp" line="231"/>
        <location filename="../src/app/UnitMenu.cpp" line="528"/>
        <source>non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/UnitMenu.cpp" line="248"/>
        <source>Etude des désintégrations Béta 
et  Gamma du Césium 137.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/UnitMenu.cpp" line="252"/>
        <source>Simulation numérique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/UnitMenu.cpp" line="277"/>
        <source>Démonstration (env. 3min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/UnitMenu.cpp" line="309"/>
        <source>Désintégration du Cesium 137 :</source>
        <extracomment>The physics panel&apos;s name for screen readers: the first line of its text.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/UnitMenu.cpp" line="340"/>
        <source>Coefficient d&apos;imprimante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/UnitMenu.cpp" line="341"/>
        <source>Boucles de démo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/UnitMenu.cpp" line="342"/>
        <source>Tempo (+30s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/UnitMenu.cpp" line="358"/>
        <source>Noms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/UnitMenu.cpp" line="377"/>
        <source>Enregistrer la séance…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/UnitMenu.cpp" line="379"/>
        <source>Toutes les mesures de la séance dans un fichier, pour les reprendre une autre fois</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/UnitMenu.cpp" line="381"/>
        <source>Ouvrir une séance…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/UnitMenu.cpp" line="384"/>
        <source>Reprendre une séance enregistrée : ses mesures, et celles qui suivront</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/UnitMenu.cpp" line="392"/>
        <source>Source des comptages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/UnitMenu.cpp" line="394"/>
        <source>Simulation (césium 137)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/UnitMenu.cpp" line="396"/>
        <source>Compteur réel…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/WindowTable.cpp" line="27"/>
        <source>Illustration sonore (HP pc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/WindowTable.cpp" line="28"/>
        <source>Population de noyaux radioactifs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/WindowTable.cpp" line="29"/>
        <source>Activité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/WindowTable.cpp" line="30"/>
        <source>Intervalles de temps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/WindowTable.cpp" line="31"/>
        <source>Absorption des rayons béta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/WindowTable.cpp" line="32"/>
        <source>Absorption des rayons béta  Al=1, 2, 3mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/WindowTable.cpp" line="33"/>
        <source>Absorption des rayons gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/WindowTable.cpp" line="34"/>
        <source>Influence de la distance source-compteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/widgets/Pictures.h" line="19"/>
        <source>césium 137  →  compteur Geiger</source>
        <extracomment>The caption drawn in the menu&apos;s banner picture, under the rays: one short line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="49"/>
        <source>Absorption par l&apos;Aluminium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="70"/>
        <source>Nb de mesures </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="71"/>
        <source>Duree Comptage ms </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="72"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="169"/>
        <source>entre 500 et 1000 000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="83"/>
        <source>N0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="85"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="172"/>
        <source>Ln(Nombre  de désintégrations pour différentes épaisseurs d&apos;Aluminium / N0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="88"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="181"/>
        <source>erreur 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="88"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="182"/>
        <source>erreur 0.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="89"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="183"/>
        <source>erreur 0.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="89"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="184"/>
        <source>erreur 0.3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="90"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="185"/>
        <source>erreur 0.4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="90"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="186"/>
        <source>erreur 0.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="91"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="187"/>
        <source>erreur 0.6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="91"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="188"/>
        <source>erreur 0.7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="92"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="189"/>
        <source>erreur 0.8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="92"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="190"/>
        <source>erreur 0.9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="93"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="191"/>
        <source>erreur 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="93"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="192"/>
        <source>erreur 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="94"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="193"/>
        <source>erreur 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="97"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="194"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="429"/>
        <source>Lissage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="99"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="112"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="195"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="446"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="449"/>
        <source>Béta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="105"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="112"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="196"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="450"/>
        <source>Ajustement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="109"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="119"/>
        <source>Épaisseur (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="118"/>
        <source>Absorption par l&apos;Aluminium : moyenne et écart type par épaisseur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="135"/>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="136"/>
        <source>Moyenne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="137"/>
        <source>EcartType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="138"/>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="139"/>
        <source>No_de_mesure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="143"/>
        <source>TempsTotal_sec_prevu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="157"/>
        <source>Duree Comptage ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="140"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="158"/>
        <source>arrondi_a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="141"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="159"/>
        <source>Reste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="142"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="160"/>
        <source>EctTh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="161"/>
        <source>TempsTotal  sec prevu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="162"/>
        <source>Pour chaque épaisseur on a la Moyenne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="163"/>
        <source>et l&apos; EcartType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="144"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="164"/>
        <source>La distance doit etre de 4.5cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="165"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="269"/>
        <source>La distance est de 3 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="145"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="166"/>
        <source>Départ Mesures Activité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="167"/>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="168"/>
        <source>entre 2 et 10 000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="170"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="267"/>
        <source>Impression_Graphique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="146"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="171"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="266"/>
        <source>Impression_page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="173"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="325"/>
        <source>penteX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="174"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="329"/>
        <source>penteY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="176"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="321"/>
        <source>pente calculée par la méthode d&apos;ajustement linéaire (avec 7 points expérimentaux 0-&gt;0,6mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="177"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="334"/>
        <source>pente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="179"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="331"/>
        <source>^2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="180"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="424"/>
        <source>Mesures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="198"/>
        <source>0.1mm</source>
        <extracomment>Caption of a setting button (a thickness or a distance): a narrow button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="200"/>
        <source>0.2mm</source>
        <extracomment>Caption of a setting button (a thickness or a distance): a narrow button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="202"/>
        <source>0.3mm</source>
        <extracomment>Caption of a setting button (a thickness or a distance): a narrow button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="204"/>
        <source>0.4mm</source>
        <extracomment>Caption of a setting button (a thickness or a distance): a narrow button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="206"/>
        <source>0.5mm</source>
        <extracomment>Caption of a setting button (a thickness or a distance): a narrow button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="208"/>
        <source>0.6mm</source>
        <extracomment>Caption of a setting button (a thickness or a distance): a narrow button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="210"/>
        <source>0.7mm</source>
        <extracomment>Caption of a setting button (a thickness or a distance): a narrow button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="212"/>
        <source>0.8mm</source>
        <extracomment>Caption of a setting button (a thickness or a distance): a narrow button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="214"/>
        <source>0.9mm</source>
        <extracomment>Caption of a setting button (a thickness or a distance): a narrow button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="216"/>
        <source>1mm</source>
        <extracomment>Caption of a setting button (a thickness or a distance): a narrow button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="218"/>
        <source>2mm</source>
        <extracomment>Caption of a setting button (a thickness or a distance): a narrow button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="220"/>
        <source>3mm</source>
        <extracomment>Caption of a setting button (a thickness or a distance): a narrow button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="222"/>
        <source>0mm</source>
        <extracomment>Caption of a setting button (a thickness or a distance): a narrow button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="223"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="262"/>
        <source>Trace Béta + Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="147"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="230"/>
        <source>Rappel Fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="231"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="265"/>
        <source>Efface tout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="232"/>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="263"/>
        <source>Trace Béta </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="240"/>
        <source>Tace Béta seul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="259"/>
        <source>Retour menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="264"/>
        <source>Trace Béta seul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="279"/>
        <source>DoubleClicquer sur
 la valeur de la 
moyenne pour 
supprimer la mesure</source>
        <extracomment>A hint under the results: one sentence, broken by the window into lines as narrow as the French ones.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="288"/>
        <source>La mesure 
sans 
Aluminium  
épaisseur 0 
doit être 
faite</source>
        <extracomment>A warning in red beside the chart, shown when a plot cannot be drawn: one sentence, broken by the window into lines as narrow as the French ones.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="299"/>
        <source>Les mesures
sans 
Aluminium  
épaisseur 0  et
épaisseur 3mm
doivent être 
faites</source>
        <extracomment>A warning in red beside the chart, shown when a plot cannot be drawn: one sentence, broken by the window into lines as narrow as the French ones.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="320"/>
        <source>pente calculée par la méthode de régression linéaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/beta/UnitAbsorption.cpp" line="338"/>
        <source>d</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="33"/>
        <source>Absorption par le Plomb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="54"/>
        <source>Nb de mesures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="55"/>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="106"/>
        <source>Duree_Comptage ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="56"/>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="117"/>
        <source>entre 500 et 1000 000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="63"/>
        <source>Ln(Nombre  de désintégrations pour différentes épaisseurs de Plomb / N0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="65"/>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="131"/>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="299"/>
        <source>régression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="67"/>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="132"/>
        <source>Erreur pt0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="68"/>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="133"/>
        <source>Erreur 5mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="69"/>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="134"/>
        <source>Erreur 10mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="70"/>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="135"/>
        <source>Erreur 15mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="71"/>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="136"/>
        <source>Erreur 20mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="73"/>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="81"/>
        <source>Épaisseur (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="80"/>
        <source>Absorption par le Plomb : moyenne et écart type par épaisseur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="94"/>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="107"/>
        <source>arrondi_a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="94"/>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="108"/>
        <source>Reste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="95"/>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="109"/>
        <source>EctTh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="110"/>
        <source>TempsTotal sec prevu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="111"/>
        <source>Pour chaque épaisseur on a la Moyenne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="112"/>
        <source>et l&apos; EcartType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="113"/>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="179"/>
        <source>La distance est de 3cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="96"/>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="114"/>
        <source>Départ Mesures Activité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="92"/>
        <source>Moyenne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="92"/>
        <source>EcartType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="93"/>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="93"/>
        <source>No_de_mesure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="115"/>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="116"/>
        <source>entre 2 et 10 000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="118"/>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="173"/>
        <source>Impression_Graphique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="119"/>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="172"/>
        <source>Impression_page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="120"/>
        <source>Ln(Nombre  de désintégrations pour différentes épaisseurs de plomb / N0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="121"/>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="224"/>
        <source>pente calculée par régression linéaire de Y en X (distance comptée verticalement)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="122"/>
        <source>Pente X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="123"/>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="228"/>
        <source>pente calculée par régression linéaire de X en Y (distance comptée horizontalement)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="124"/>
        <source>Pente Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="125"/>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="231"/>
        <source>^2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="126"/>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="235"/>
        <source>pente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="128"/>
        <source>Ajustement linéaire y:=ax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="129"/>
        <source>Regression linéaire y:=ax+b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="130"/>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="298"/>
        <source>Mesures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="138"/>
        <source>10mm</source>
        <extracomment>Caption of a setting button (a thickness or a distance): a narrow button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="140"/>
        <source>15mm</source>
        <extracomment>Caption of a setting button (a thickness or a distance): a narrow button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="142"/>
        <source>20mm</source>
        <extracomment>Caption of a setting button (a thickness or a distance): a narrow button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="144"/>
        <source>0mm (3mm Al)</source>
        <extracomment>Caption of a setting button (a thickness or a distance): a narrow button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="145"/>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="170"/>
        <source>Trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="155"/>
        <source>5mm</source>
        <extracomment>Caption of a setting button (a thickness or a distance): a narrow button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="97"/>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="156"/>
        <source>Rappel Fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="157"/>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="171"/>
        <source>Efface tout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="176"/>
        <source>TempsTotal prevu (sec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="184"/>
        <source>Date, heure et noms de la séance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="192"/>
        <source>DoubleClicquer sur la 
valeur de la moyenne pour 
supprimer la mesure</source>
        <extracomment>A hint under the results: one sentence, broken by the window into lines as narrow as the French ones.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="200"/>
        <source>La mesure 
avec 3mm
d&apos;Aluminium 
doit être 
faite en 
premier
et il faut au 
moins 2 points</source>
        <extracomment>A warning in red beside the chart, shown when a plot cannot be drawn: one sentence, broken by the window into lines as narrow as the French ones.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="222"/>
        <source>Regression linéaire y=ax+b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="223"/>
        <source>Pente_X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="227"/>
        <source>Pente_Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="234"/>
        <source>Ajustement linéaire y=ax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="237"/>
        <source>d</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="34"/>
        <source>Influence de la Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="59"/>
        <source>Nb de mesures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="60"/>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="112"/>
        <source>Durée de Comptage ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="63"/>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="125"/>
        <source>entre 50 et 1000 000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="69"/>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="128"/>
        <source>Nombre  de désintégrations en fonction de 1/(distance)^2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="71"/>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="138"/>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="293"/>
        <source>Ajustement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="73"/>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="139"/>
        <source>erreur 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="74"/>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="140"/>
        <source>erreur 4.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="75"/>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="141"/>
        <source>erreur 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="76"/>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="142"/>
        <source>erreur 8.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="77"/>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="143"/>
        <source>erreur 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="88"/>
        <source>Influence de la Distance : moyenne et écart type par distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="97"/>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="98"/>
        <source>No_de_mesure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="99"/>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="113"/>
        <source>Reste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="114"/>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="186"/>
        <source>EctTh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="115"/>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="188"/>
        <source>TempsTotal_sec_prevu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="116"/>
        <source>Pour chaque épaisseur on a la Moyenne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="117"/>
        <source>et l&apos; EcartType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="100"/>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="122"/>
        <source>Départ Mesures Activité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="123"/>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="124"/>
        <source>entre 2 et 10 000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="126"/>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="175"/>
        <source>Impression_Graphique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="127"/>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="174"/>
        <source>Impression_page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="129"/>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="230"/>
        <source>^2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="130"/>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="226"/>
        <source>pente calculée par la méthode de régression linéaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="131"/>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="225"/>
        <source>Pente_X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="132"/>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="228"/>
        <source>Pente_Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="133"/>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="234"/>
        <source>pente calculée par la méthode d&apos;ajustement linéaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="134"/>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="233"/>
        <source>Pente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="137"/>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="292"/>
        <source>Mesures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="145"/>
        <source>8.5cm</source>
        <extracomment>Caption of a setting button (a thickness or a distance): a narrow button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="147"/>
        <source>12cm</source>
        <extracomment>Caption of a setting button (a thickness or a distance): a narrow button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="101"/>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="149"/>
        <source>20mm</source>
        <extracomment>Caption of a setting button (a thickness or a distance): a narrow button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="151"/>
        <source>4,25cm</source>
        <extracomment>Caption of a setting button (a thickness or a distance): a narrow button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="152"/>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="173"/>
        <source>Trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="154"/>
        <source>6cm</source>
        <extracomment>Caption of a setting button (a thickness or a distance): a narrow button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="102"/>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="160"/>
        <source>Rappel Fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="103"/>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="161"/>
        <source>Sauve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="163"/>
        <source>3cm</source>
        <extracomment>Caption of a setting button (a thickness or a distance): a narrow button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="180"/>
        <source>Moyenne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="184"/>
        <source>EcartType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="190"/>
        <source>Noms des utilisateurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="195"/>
        <source>DoubleClicquer sur 
la valeur de la 
moyenne pour 
supprimer la mesure</source>
        <extracomment>A hint under the results: one sentence, broken by the window into lines as narrow as the French ones.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="204"/>
        <source>Il faut 
au 
moins 
deux 
points</source>
        <extracomment>A warning in red beside the chart, shown when a plot cannot be drawn: one sentence, broken by the window into lines as narrow as the French ones.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/distance/UnitDistance.cpp" line="236"/>
        <source>d</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm7</name>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="87"/>
        <source>Absorption Aluminium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="105"/>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="155"/>
        <source>Duree Comptage ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="106"/>
        <source>EctTh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="107"/>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="229"/>
        <source>min    moy    max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="108"/>
        <source>3 mm  2mm   1mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="109"/>
        <source>3          1          2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="110"/>
        <source>2          1          3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="111"/>
        <source>2          3           1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="112"/>
        <source>1         2           3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="113"/>
        <source>1         3           2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="114"/>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="230"/>
        <source>max   moy    min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="115"/>
        <source>1         2              3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="116"/>
        <source>2          1             3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="117"/>
        <source>1         3              2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="118"/>
        <source>3          1             2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="119"/>
        <source>3          2             1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="120"/>
        <source>2          3             1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="121"/>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="172"/>
        <source>temps CPU passé </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="122"/>
        <source>Nb de séries de mesures := Nb d&apos;étudiants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="123"/>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="176"/>
        <source>Durée manip réelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="124"/>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="168"/>
        <source>Temps de calcul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="125"/>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="169"/>
        <source>approximatif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="126"/>
        <source>La distance est de 3mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="127"/>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="128"/>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="154"/>
        <source>entre 2 et 10000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="129"/>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="158"/>
        <source>entre 500 et 1000 000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="131"/>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="192"/>
        <source>1mm</source>
        <extracomment>Caption of a setting button (a thickness or a distance): a narrow button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="133"/>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="193"/>
        <source>2mm</source>
        <extracomment>Caption of a setting button (a thickness or a distance): a narrow button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="135"/>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="194"/>
        <source>3mm</source>
        <extracomment>Caption of a setting button (a thickness or a distance): a narrow button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="136"/>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="166"/>
        <source>entre 1 et 100 000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="137"/>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="203"/>
        <source>Départ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="149"/>
        <source>Nb de mesures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="161"/>
        <source>Duree Comptage en minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="163"/>
        <source>Nb de séries de mesures = Nb d&apos;étudiants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="183"/>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="183"/>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="183"/>
        <source>h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="184"/>
        <source>j</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="184"/>
        <source>an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="205"/>
        <source>Impression_page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="213"/>
        <source>La distance est de 3cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="297"/>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="515"/>
        <source>Moyenne des moyennes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="344"/>
        <source>Nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="346"/>
        <source>Fraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="508"/>
        <source>Absorption Aluminium : ordre des trois moyennes de chaque étudiant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="509"/>
        <source>Ordre (min &lt; moy &lt; max)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="509"/>
        <source>Nombre d&apos;étudiants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="510"/>
        <source>Fraction des étudiants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="514"/>
        <source>Absorption Aluminium : moyenne des moyennes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="515"/>
        <source>Épaisseur (mm)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm8</name>
    <message>
        <location filename="../src/experiments/population/UnitReseau.cpp" line="105"/>
        <source>Population de noyaux radioactifs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/population/UnitReseau.cpp" line="125"/>
        <source>Impression 1page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/population/UnitReseau.cpp" line="126"/>
        <source>Départ </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/population/UnitReseau.cpp" line="139"/>
        <source>Tracé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/population/UnitReseau.cpp" line="140"/>
        <source>Linéaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/population/UnitReseau.cpp" line="140"/>
        <source>Semi-log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/population/UnitReseau.cpp" line="143"/>
        <source>proba*1000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/population/UnitReseau.cpp" line="145"/>
        <source>entre 1 et 1000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/population/UnitReseau.cpp" line="147"/>
        <source>Probabilité de désintégration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/population/UnitReseau.cpp" line="149"/>
        <source>pendant        t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/population/UnitReseau.cpp" line="152"/>
        <source>Probabilité de désintégration pendant Δt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/population/UnitReseau.cpp" line="154"/>
        <source>Taille</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/population/UnitReseau.cpp" line="156"/>
        <source>entre 2 et 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/population/UnitReseau.cpp" line="158"/>
        <source>Temps de calcul (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/population/UnitReseau.cpp" line="163"/>
        <source>Nombre de noyaux de la grille</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/population/UnitReseau.cpp" line="165"/>
        <source>Durée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/population/UnitReseau.cpp" line="167"/>
        <source>entre 10 et 1000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/population/UnitReseau.cpp" line="168"/>
        <source>t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/population/UnitReseau.cpp" line="171"/>
        <source>No x p(t)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/population/UnitReseau.cpp" line="180"/>
        <source>Position des noyaux radioactifs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/population/UnitReseau.cpp" line="192"/>
        <source>Noyaux présents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/population/UnitReseau.cpp" line="198"/>
        <source>Noyaux désintégrés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/population/UnitReseau.cpp" line="206"/>
        <source>Evolution du nombre de noyaux radioactifs en fontion du temps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/population/UnitReseau.cpp" line="214"/>
        <source>Noyaux présents N(t)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/population/UnitReseau.cpp" line="219"/>
        <source>Colonne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/population/UnitReseau.cpp" line="220"/>
        <source>Ligne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/population/UnitReseau.cpp" line="221"/>
        <source>t (en Δt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/population/UnitReseau.cpp" line="227"/>
        <location filename="../src/experiments/population/UnitReseau.cpp" line="228"/>
        <source>nb de noyaux présents</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tavrel</name>
    <message>
        <location filename="../src/app/SessionKeeper.cpp" line="23"/>
        <source>Séance Tavrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/SessionKeeper.cpp" line="41"/>
        <source>Séance interrompue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/SessionKeeper.cpp" line="43"/>
        <source>Reprendre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/SessionKeeper.cpp" line="45"/>
        <source>Nouvelle séance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/SessionKeeper.cpp" line="54"/>
        <location filename="../src/app/SessionKeeper.cpp" line="131"/>
        <source>Enregistrer la séance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/SessionKeeper.cpp" line="60"/>
        <location filename="../src/app/SessionKeeper.cpp" line="143"/>
        <source>Ouvrir une séance</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/SessionKeeper.cpp" line="83"/>
        <source>%n mesures</source>
        <extracomment>How many measurements an interrupted session holds, in &quot;Elle contient %3.&quot;</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/SessionKeeper.cpp" line="85"/>
        <source>La séance du %1 s&apos;est interrompue à %2 sans passer par « Fin ». Elle contient %3. La reprendre ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/SessionKeeper.cpp" line="94"/>
        <location filename="../src/app/SessionKeeper.cpp" line="108"/>
        <source>Tavrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/SessionKeeper.cpp" line="95"/>
        <source>Le programme est déjà ouvert. Cette fenêtre garde sa propre séance : ses mesures ne se mêlent pas à celles de l&apos;autre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/SessionKeeper.cpp" line="109"/>
        <source>Les mesures de cette séance ne pourront pas être gardées :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/SessionKeeper.cpp" line="124"/>
        <source>Séance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="388"/>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="556"/>
        <source> j</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="390"/>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="557"/>
        <source> an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/CaptionSet.cpp" line="144"/>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/CaptionSet.cpp" line="145"/>
        <location filename="../src/frame/DataExport.cpp" line="404"/>
        <location filename="../src/frame/SettingButtonRow.h" line="38"/>
        <source>Moyenne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/CaptionSet.cpp" line="146"/>
        <location filename="../src/frame/SettingButtonRow.h" line="39"/>
        <source>EcartType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/CaptionSet.cpp" line="147"/>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/CaptionSet.cpp" line="148"/>
        <source>Nb de mesures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/CaptionSet.cpp" line="149"/>
        <source>No_de_mesure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/DataExport.cpp" line="36"/>
        <source>Image PNG (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/DataExport.cpp" line="37"/>
        <source>Document PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/DataExport.cpp" line="38"/>
        <source>Fichier CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/DataExport.cpp" line="102"/>
        <source>barres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/DataExport.cpp" line="104"/>
        <source>aire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/DataExport.cpp" line="107"/>
        <source>points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/DataExport.cpp" line="112"/>
        <source>courbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/DataExport.cpp" line="147"/>
        <source>Impossible d&apos;enregistrer le fichier « %1 » : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/DataExport.cpp" line="217"/>
        <source>Taille à l&apos;écran : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/DataExport.cpp" line="218"/>
        <source>%1 fois plus grande : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/DataExport.cpp" line="226"/>
        <location filename="../src/frame/DataExport.cpp" line="447"/>
        <source>Enregistrer l&apos;image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/DataExport.cpp" line="227"/>
        <source>Taille de l&apos;image :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/DataExport.cpp" line="287"/>
        <source>Abscisse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/DataExport.cpp" line="289"/>
        <source>Ordonnée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/DataExport.cpp" line="405"/>
        <source>Écart type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/DataExport.cpp" line="471"/>
        <source>Exporter les données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/DataExport.cpp" line="484"/>
        <source>Exporter le tableau des mesures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/DataExport.cpp" line="507"/>
        <source>aucun graphique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/DataExport.cpp" line="524"/>
        <source>le document PDF n&apos;a pas pu être créé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/DataExport.cpp" line="529"/>
        <source>l&apos;image est trop grande pour la mémoire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/DataExport.h" line="83"/>
        <source>Enregistrer l&apos;image…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/DataExport.h" line="84"/>
        <source>Exporter les données…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/DataExport.h" line="85"/>
        <source>Exporter le tableau des mesures…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/ErrorReporter.cpp" line="41"/>
        <source>Erreur inattendue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/ExperimentWindow.cpp" line="57"/>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/ExperimentWindow.cpp" line="203"/>
        <source>Reprendre
les mesures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/Language.cpp" line="277"/>
        <source>--langue : il manque le code de la langue (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/Language.cpp" line="291"/>
        <source>--langue : langue inconnue « %1 » (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/Printing.cpp" line="44"/>
        <source>Impression impossible : l&apos;imprimante n&apos;a pas pu être ouverte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/Printing.cpp" line="46"/>
        <source>Impression impossible : le travail d&apos;impression a échoué.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/Printing.cpp" line="82"/>
        <source>Imprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/SettingSeriesWindow.cpp" line="168"/>
        <source>entre 2 et 10 000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/SettingSeriesWindow.cpp" line="187"/>
        <source>Pour chaque épaisseur on a la Moyenne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/SettingSeriesWindow.cpp" line="189"/>
        <source>et l&apos; EcartType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/SettingSeriesWindow.cpp" line="248"/>
        <source>Mesures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/CountSourceChoice.cpp" line="113"/>
        <source>Le taux d&apos;impulsions dépasse ce que le compteur résout : des impulsions sont perdues.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/SettingSeriesWindow.cpp" line="779"/>
        <source>.      Moyennes Ect </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/SettingSeriesWindow.cpp" line="782"/>
        <source>.      Durée de comptage = %1  ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/SettingSeriesWindow.cpp" line="784"/>
        <source>.      Nombre de mesures = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/session/SessionError.cpp" line="13"/>
        <source>Le fichier « %1 » n&apos;est pas une session de Tavrel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/session/SessionError.cpp" line="16"/>
        <source>La session « %1 » a été enregistrée par une version plus récente de Tavrel. Mettez le programme à jour pour l&apos;ouvrir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/session/SessionError.cpp" line="21"/>
        <source>La session « %1 » est endommagée (fichier tronqué ou abîmé) et ne peut pas être ouverte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/session/SessionError.cpp" line="25"/>
        <source>Le fichier « %1 » ne peut pas être lu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/session/SessionError.cpp" line="27"/>
        <source>Impossible d&apos;écrire « %1 » : le dossier n&apos;existe pas, est protégé en écriture ou le disque est plein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/session/SessionError.cpp" line="31"/>
        <source>La session « %1 » est ouverte par un autre exemplaire de Tavrel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/session/SessionError.cpp" line="35"/>
        <source>Les sessions ne peuvent pas être enregistrées : le pilote SQLite de Qt (paquet libqt6sql6-sqlite) est absent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sim/FloatError.cpp" line="19"/>
        <source>Division flottante par zéro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sim/FloatError.cpp" line="21"/>
        <location filename="../src/sim/FloatError.cpp" line="27"/>
        <source>Opération flottante incorrecte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sim/FloatError.cpp" line="23"/>
        <source>Débordement d&apos;entier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sim/FloatError.cpp" line="25"/>
        <source>Erreur de vérification d&apos;étendue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/activity/UnitActivite.cpp" line="146"/>
        <location filename="../src/experiments/aluminium/UnitAbsorption123.cpp" line="216"/>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="243"/>
        <location filename="../src/experiments/lead/UnitPLomb.cpp" line="187"/>
        <location filename="../src/experiments/population/UnitReseau.cpp" line="137"/>
        <location filename="../src/experiments/sound/UnitSon.cpp" line="124"/>
        <location filename="../src/frame/SettingSeriesWindow.cpp" line="221"/>
        <source>Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/population/UnitReseau.cpp" line="304"/>
        <location filename="../src/experiments/population/UnitReseau.cpp" line="479"/>
        <location filename="../src/experiments/sound/UnitSon.cpp" line="37"/>
        <source>(No=%1x%1)=%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/population/UnitReseau.cpp" line="308"/>
        <location filename="../src/experiments/population/UnitReseau.cpp" line="482"/>
        <source>No x p(t)=%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/population/UnitReseau.cpp" line="362"/>
        <location filename="../src/experiments/sound/UnitSon.cpp" line="38"/>
        <source>(%1x%1)=%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CounterDialog.cpp" line="39"/>
        <source>Compteur réel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CounterDialog.cpp" line="44"/>
        <location filename="../src/frame/CountSourceChoice.cpp" line="89"/>
        <source>Impulsions sur adaptateur série</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CounterDialog.cpp" line="46"/>
        <location filename="../src/app/CounterDialog.cpp" line="63"/>
        <location filename="../src/frame/CountSourceChoice.cpp" line="92"/>
        <source>Carte son</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CounterDialog.cpp" line="55"/>
        <source>Tester</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CounterDialog.cpp" line="73"/>
        <source>positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CounterDialog.cpp" line="74"/>
        <source>négative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CounterDialog.cpp" line="85"/>
        <source>Signal des 50 dernières ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CounterDialog.cpp" line="92"/>
        <source>Signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CounterDialog.cpp" line="97"/>
        <source>Seuil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CounterDialog.cpp" line="106"/>
        <source>Seuil (fraction de la pleine échelle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CounterDialog.cpp" line="107"/>
        <source>Polarité des clics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CounterDialog.cpp" line="108"/>
        <source>Temps mort après un clic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CounterDialog.cpp" line="113"/>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CounterDialog.cpp" line="114"/>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CounterDialog.cpp" line="181"/>
        <location filename="../src/devices/SerialCounter.cpp" line="24"/>
        <source>Aucun compteur au port %1 : il ne s&apos;ouvre pas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CounterDialog.cpp" line="195"/>
        <source>Seconde %1 : %2 coups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/devices/AudioCounter.cpp" line="14"/>
        <source>La carte son (%1) ne peut pas enregistrer : pas de serveur de son, ou pas d&apos;entrée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/devices/AudioCounter.cpp" line="17"/>
        <source>La carte son (%1) n&apos;enregistre plus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/devices/GmcCounter.cpp" line="27"/>
        <location filename="../src/devices/RadProCounter.cpp" line="18"/>
        <source>Aucun compteur ne répond au port %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/devices/GmcCounter.cpp" line="29"/>
        <source>L&apos;appareil du port %1 ne répond pas comme un compteur GMC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/devices/GmcCounter.cpp" line="61"/>
        <source>Le compteur du port %1 envoie une trame invalide (bits réservés).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/devices/RadProCounter.cpp" line="22"/>
        <source>L&apos;appareil du port %1 ne répond pas comme un compteur Rad Pro.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/devices/RadProCounter.cpp" line="36"/>
        <source>Le compteur du port %1 donne une réponse invalide au lieu du nombre d&apos;impulsions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/devices/RadProCounter.cpp" line="54"/>
        <location filename="../src/devices/RadProCounter.cpp" line="82"/>
        <location filename="../src/devices/SerialCounter.cpp" line="67"/>
        <source>Le compteur du port %1 ne donne plus rien depuis 5 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/devices/SerialCounter.cpp" line="30"/>
        <source>Le port %1 refuse la vitesse demandée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/devices/SerialCounter.cpp" line="35"/>
        <source>Le compteur du port %1 ne reçoit plus : le câble est-il débranché ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/devices/SerialCounter.cpp" line="40"/>
        <source>Le compteur du port %1 a disparu : le câble est-il débranché ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/interval/UnitInterval.cpp" line="584"/>
        <source>Le compteur %1 ne donne que des comptages par seconde : il ne mesure pas les intervalles entre impulsions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/CountSourceChoice.cpp" line="76"/>
        <source>Compteur réel : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/CountSourceChoice.cpp" line="83"/>
        <source>Simulation (césium 137)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/frame/CountSourceChoice.cpp" line="95"/>
        <source>entrée par défaut</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tform9</name>
    <message>
        <location filename="../src/experiments/sound/UnitSon.cpp" line="60"/>
        <source>Illustration sonore </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/sound/UnitSon.cpp" line="78"/>
        <source>Impression 1page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/sound/UnitSon.cpp" line="80"/>
        <source>Départ  Son + courbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/sound/UnitSon.cpp" line="81"/>
        <source>Son uniquement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/sound/UnitSon.cpp" line="91"/>
        <source>Taille</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/sound/UnitSon.cpp" line="100"/>
        <source>Nombre de noyaux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/sound/UnitSon.cpp" line="102"/>
        <source>Période (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/sound/UnitSon.cpp" line="105"/>
        <source>Activité initiale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/sound/UnitSon.cpp" line="107"/>
        <source>Activité en cours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/sound/UnitSon.cpp" line="109"/>
        <source>Durée simulation (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/sound/UnitSon.cpp" line="112"/>
        <source>durée cumulée des désintégrations ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/sound/UnitSon.cpp" line="115"/>
        <source>Noyaux présents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/sound/UnitSon.cpp" line="120"/>
        <source>C&apos;est fini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/sound/UnitSon.cpp" line="131"/>
        <source>Evolution du nombre de noyaux radioactifs en fonction du temps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/sound/UnitSon.cpp" line="137"/>
        <source>N(t)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/experiments/sound/UnitSon.cpp" line="141"/>
        <source>Temps (ms)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

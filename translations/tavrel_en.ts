<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Tavrel</name>
    <message>
        <source>Menu de la séance de TP</source>
        <translation>Radioactivity practical — menu</translation>
    </message>
    <message>
        <source>Etude des désintégrations Béta </source>
        <translation>Beta and gamma decay</translation>
    </message>
    <message>
        <source>et  Gamma du Césium 137.</source>
        <translation>of caesium-137</translation>
    </message>
    <message>
        <source>Etude des désintégrations Béta et Gamma du Césium 137.</source>
        <translation>Beta and gamma decay of caesium-137</translation>
    </message>
    <message>
        <source>Simulation numérique</source>
        <translation>Computer simulation</translation>
    </message>
    <message>
        <source>Population de noyaux radioactifs</source>
        <translation>Population of radioactive nuclei</translation>
    </message>
    <message>
        <source>Illustration sonore (HP pc)</source>
        <translation>Hear the decays (PC speaker)</translation>
    </message>
    <message>
        <source>Activité</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>Intervalles de temps</source>
        <translation>Time intervals</translation>
    </message>
    <message>
        <source>Absorption des rayons béta</source>
        <translation>Absorption of beta radiation</translation>
    </message>
    <message>
        <source>Absorption des rayons béta  Al=1, 2, 3mm</source>
        <translation>Beta absorption: class results, Al 1, 2, 3 mm</translation>
    </message>
    <message>
        <source>Absorption des rayons gamma</source>
        <translation>Absorption of gamma radiation</translation>
    </message>
    <message>
        <source>Influence de la distance source-compteur</source>
        <translation>Effect of source–detector distance</translation>
    </message>
    <message>
        <source>Démonstration (env. 3min)</source>
        <translation>Demonstration (about 3 min)</translation>
    </message>
    <message>
        <source>Fin</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Coefficient d&apos;imprimante</source>
        <translation>Printer scale</translation>
    </message>
    <message>
        <source>Boucles de démo.</source>
        <translation>Demo loops</translation>
    </message>
    <message>
        <source>Noms</source>
        <translation>Names</translation>
    </message>
    <message>
        <source>Noms des élèves : ils suivent la date et l&apos;heure sur les fenêtres, les impressions et les noms de fichier proposés</source>
        <translation>Names of the students: they follow the date and time on the windows, the prints and the proposed file names</translation>
    </message>
    <message>
        <source>Désintégration du Cesium 137 :</source>
        <translation>Decay of caesium-137</translation>
    </message>
    <message>
        <source>* des particules alpha chargées positivement. Ce sont des noyaux d&apos;hélium qui ont</source>
        <translation>* positively charged alpha particles. They are helium nuclei with</translation>
    </message>
    <message>
        <source>Ils sont peu pénétrants et vite arrêtés par une mince paroi métallique.</source>
        <translation>They are not very penetrating and are stopped by a thin sheet of metal (or paper).</translation>
    </message>
    <message>
        <source>* des particules béta chargées négativement. Ce sont des électrons dont les vitesses</source>
        <translation>* negatively charged beta particles. They are electrons whose speeds</translation>
    </message>
    <message>
        <source>Ils peuvent traverser quelques mm d&apos;aluminium.</source>
        <translation>They can pass through a few mm of aluminium.</translation>
    </message>
    <message>
        <source>* des rayons gamma très pénétrants, qui sont identiques à des rayons X de très petite</source>
        <translation>* very penetrating gamma rays: electromagnetic waves like X-rays, of very short</translation>
    </message>
    <message>
        <source>Le Césium 137 utilisé ici a une période de 30 ans. Il se transforme en Baryum 137.</source>
        <translation>The caesium-137 used here has a half-life of 30 years. It decays to barium-137.</translation>
    </message>
    <message>
        <source>Cette transformation se fait suivant deux voies différentes :</source>
        <translation>It decays in two different ways:</translation>
    </message>
    <message>
        <source>pour 7% des noyaux : émission d&apos;une particule béta d&apos;énergie maximum 1,18 MeV.</source>
        <translation>for 7% of nuclei: a beta particle of maximum energy 1.18 MeV;</translation>
    </message>
    <message>
        <source>pour 93% des noyaux : émission d&apos;une particule béta d&apos;énergie maximum 0,51MeV.</source>
        <translation>for 93% of nuclei: a beta particle of maximum energy 0.51 MeV.</translation>
    </message>
    <message>
        <source>Dix fois sur onze, cette particule béta est accompagné de l&apos;émission d&apos;un rayonnement</source>
        <translation>In 10 cases out of 11, this beta particle is followed by a</translation>
    </message>
    <message>
        <source>gamma de 662 keV d&apos;énergie.</source>
        <translation>662 keV gamma ray.</translation>
    </message>
    <message>
        <source>Une fois sur onze, l&apos;émission du gamma est remplacé par celle d&apos;un électron (dit</source>
        <translation>In 1 case out of 11, instead of the gamma ray an electron (a</translation>
    </message>
    <message>
        <source>En moyenne, pour 1000 atomes de Césium 137 qui se transforment en Baryum 137,</source>
        <translation>On average, for every 1000 caesium-137 atoms that decay to barium-137,</translation>
    </message>
    <message>
        <source>on a émission de 1085 bétas ( 1085 = 1000 (0.07 + 0.93 + 0.93/11)) et de 845 gammas</source>
        <translation>1085 beta particles (1085 = 1000 (0.07 + 0.93 + 0.93/11)) and 845 gamma rays</translation>
    </message>
    <message>
        <source> 70 bétas de 1.176MeV, 930  de 0.514MeV , 85  de 0.625MeV.</source>
        <translation>70 betas of 1.176 MeV, 930 of 0.514 MeV and 85 of 0.625 MeV (conversion electrons).</translation>
    </message>
    <message>
        <source>Arret d&apos;urgence et sortie du programme</source>
        <translation>Emergency stop: quit the program</translation>
    </message>
    <message>
        <source>Arret d&apos;urgence et sortie du progra</source>
        <translation>Emergency stop: quit the program</translation>
    </message>
    <message>
        <source>Retour menu</source>
        <translation>Back to menu</translation>
    </message>
    <message>
        <source>Moyenne</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>EcartType</source>
        <translation>Standard deviation</translation>
    </message>
    <message>
        <source>Nb de mesures</source>
        <translation>Number of readings</translation>
    </message>
    <message>
        <source>Nb de mesures </source>
        <translation>Number of readings </translation>
    </message>
    <message>
        <source>No_de_mesure</source>
        <translation>Reading number</translation>
    </message>
    <message>
        <source>Duree Comptage ms</source>
        <translation>Counting time (ms)</translation>
    </message>
    <message>
        <source>Duree Comptage ms </source>
        <translation>Counting time (ms) </translation>
    </message>
    <message>
        <source>Duree_Comptage ms</source>
        <translation>Counting time (ms)</translation>
    </message>
    <message>
        <source>Durée de Comptage ms</source>
        <translation>Counting time (ms)</translation>
    </message>
    <message>
        <source>arrondi_a</source>
        <translation>rounded to</translation>
    </message>
    <message>
        <source>Reste</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <source>EctTh</source>
        <translation>Expected s.d. (√mean)</translation>
    </message>
    <message>
        <source>TempsTotal (sec)</source>
        <translation>Total time (s)</translation>
    </message>
    <message>
        <source>TempsTotal  sec prevu</source>
        <translation>Expected total time (s)</translation>
    </message>
    <message>
        <source>TempsTotal prevu (sec)</source>
        <translation>Expected total time (s)</translation>
    </message>
    <message>
        <source>TempsTotal sec prevu</source>
        <translation>Expected total time (s)</translation>
    </message>
    <message>
        <source>TempsTotal_sec_prevu</source>
        <translation>Expected total time (s)</translation>
    </message>
    <message>
        <source>Mesure en cours</source>
        <translation>Counting…</translation>
    </message>
    <message>
        <source>Date, heure et noms de la séance</source>
        <translation>Date, time and names</translation>
    </message>
    <message>
        <source>Noms des utilisateurs</source>
        <translation>Names of the users</translation>
    </message>
    <message>
        <source>Impression_Graphique</source>
        <translation>Print results and graph</translation>
    </message>
    <message>
        <source>Impression_page</source>
        <translation>Print page</translation>
    </message>
    <message>
        <source>Impression 1page</source>
        <translation>Print window</translation>
    </message>
    <message>
        <source>Imprime1</source>
        <translation>Print1</translation>
    </message>
    <message>
        <source>Imprime2</source>
        <translation>Print2</translation>
    </message>
    <message>
        <source>Rappel Fichier</source>
        <translation>Recall File</translation>
    </message>
    <message>
        <source>Sauve</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Départ Mesures Activité</source>
        <translation>Start counting</translation>
    </message>
    <message>
        <source>Départ Mesures Intervalles de temps</source>
        <translation>Start measuring intervals</translation>
    </message>
    <message>
        <source>Départ</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Départ </source>
        <translation>Start </translation>
    </message>
    <message>
        <source>Départ  Son + courbe</source>
        <translation>Start: sound and graph</translation>
    </message>
    <message>
        <source>Efface tout</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Reprendre
les mesures</source>
        <translation>Restore
measurements</translation>
    </message>
    <message>
        <source>Enregistrer la séance…</source>
        <translation>Save session…</translation>
    </message>
    <message>
        <source>Ouvrir une séance…</source>
        <translation>Open session…</translation>
    </message>
    <message>
        <source>Toutes les mesures de la séance dans un fichier, pour les reprendre une autre fois</source>
        <translation>Every measurement of the session in a file, to take it up again another day</translation>
    </message>
    <message>
        <source>Reprendre une séance enregistrée : ses mesures, et celles qui suivront</source>
        <translation>Take up a saved session again: its measurements, and those that follow</translation>
    </message>
    <message>
        <source>Séance interrompue</source>
        <translation>Interrupted session</translation>
    </message>
    <message>
        <source>Reprendre</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Nouvelle séance</source>
        <translation>New session</translation>
    </message>
    <message>
        <source>une mesure</source>
        <translation>one measurement</translation>
    </message>
    <message>
        <source>%1 mesures</source>
        <translation>%1 measurements</translation>
    </message>
    <message>
        <source>La séance du %1 s&apos;est interrompue à %2 sans passer par « Fin ». Elle contient %3. La reprendre ?</source>
        <translation>The session of %1 was interrupted at %2 without “Quit”. It holds %3. Resume it?</translation>
    </message>
    <message>
        <source>Le programme est déjà ouvert. Cette fenêtre garde sa propre séance : ses mesures ne se mêlent pas à celles de l&apos;autre.</source>
        <translation>The program is already open. This copy keeps a session of its own: its measurements do not mix with the other&apos;s.</translation>
    </message>
    <message>
        <source>Les mesures de cette séance ne pourront pas être gardées :</source>
        <translation>The measurements of this session cannot be kept:</translation>
    </message>
    <message>
        <source>Séance Tavrel</source>
        <translation>Tavrel session</translation>
    </message>
    <message>
        <source>Enregistrer la séance</source>
        <translation>Save session</translation>
    </message>
    <message>
        <source>Ouvrir une séance</source>
        <translation>Open session</translation>
    </message>
    <message>
        <source>Séance</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Le fichier « %1 » n&apos;est pas une session de Tavrel.</source>
        <translation>The file “%1” is not a Tavrel session.</translation>
    </message>
    <message>
        <source>La session « %1 » a été enregistrée par une version plus récente de Tavrel. Mettez le programme à jour pour l&apos;ouvrir.</source>
        <translation>The session “%1” was saved by a newer version of Tavrel. Update the program to open it.</translation>
    </message>
    <message>
        <source>La session « %1 » est endommagée (fichier tronqué ou abîmé) et ne peut pas être ouverte.</source>
        <translation>The session “%1” is damaged (the file is cut short or spoilt) and cannot be opened.</translation>
    </message>
    <message>
        <source>Le fichier « %1 » ne peut pas être lu.</source>
        <translation>The file “%1” cannot be read.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire « %1 » : le dossier n&apos;existe pas, est protégé en écriture ou le disque est plein.</source>
        <translation>“%1” cannot be written: the folder does not exist, is write-protected, or the disk is full.</translation>
    </message>
    <message>
        <source>La session « %1 » est ouverte par un autre exemplaire de Tavrel.</source>
        <translation>The session “%1” is open in another copy of Tavrel.</translation>
    </message>
    <message>
        <source>Les sessions ne peuvent pas être enregistrées : le pilote SQLite de Qt (paquet libqt6sql6-sqlite) est absent.</source>
        <translation>Sessions cannot be kept: Qt&apos;s SQLite driver (package libqt6sql6-sqlite) is missing.</translation>
    </message>
    <message>
        <source>Mesures</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Ajustement</source>
        <translation>Best-fit line</translation>
    </message>
    <message>
        <source>Lissage</source>
        <translation>Smooth curve</translation>
    </message>
    <message>
        <source>Béta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Plot graph</translation>
    </message>
    <message>
        <source>Tracé</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Pente</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>pente</source>
        <translation>gradient</translation>
    </message>
    <message>
        <source>Pente X</source>
        <translation>Gradient (y on x)</translation>
    </message>
    <message>
        <source>Pente Y</source>
        <translation>Gradient (x on y)</translation>
    </message>
    <message>
        <source>Pente_X</source>
        <translation>Gradient (y on x)</translation>
    </message>
    <message>
        <source>Pente_Y</source>
        <translation>Gradient (x on y)</translation>
    </message>
    <message>
        <source>penteX</source>
        <translation>Gradient (y on x)</translation>
    </message>
    <message>
        <source>penteY</source>
        <translation>Gradient (x on y)</translation>
    </message>
    <message>
        <source>Pour chaque épaisseur on a la Moyenne</source>
        <translation>For each column: the mean</translation>
    </message>
    <message>
        <source>et l&apos; EcartType</source>
        <translation>and the standard deviation</translation>
    </message>
    <message>
        <source>Distance en cm</source>
        <translation>Distance (cm)</translation>
    </message>
    <message>
        <source>non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Diagramme en batons des nombres de désintégrations par unité</source>
        <translation>Number of counts in each counting</translation>
    </message>
    <message>
        <source> de temps de comptage</source>
        <translation> period (bar chart)</translation>
    </message>
    <message>
        <source>La </source>
        <translation>The </translation>
    </message>
    <message>
        <source>moyenne </source>
        <translation>mean </translation>
    </message>
    <message>
        <source>max </source>
        <translation>is </translation>
    </message>
    <message>
        <source>autorisée </source>
        <translation>too </translation>
    </message>
    <message>
        <source>par la </source>
        <translation>large: </translation>
    </message>
    <message>
        <source>factorielle </source>
        <translation>at most </translation>
    </message>
    <message>
        <source>est 1754</source>
        <translation>1754</translation>
    </message>
    <message>
        <source>La moyenne max autorisée par la factorielle est 1754</source>
        <translation>Mean too large: at most 1754</translation>
    </message>
    <message>
        <source>choix de la distance source-compteur</source>
        <translation>Source–detector distance</translation>
    </message>
    <message>
        <source>affiche ou n&apos;affiche pas la construction de l&apos;histogramme</source>
        <translation>Draw the histogram as the counts come in</translation>
    </message>
    <message>
        <source>Tracé temps réel</source>
        <translation>Show histogram while counting</translation>
    </message>
    <message>
        <source>Gauss ou Poisson ?</source>
        <translation>Gaussian or Poisson?</translation>
    </message>
    <message>
        <source>Réponse à la question Gauss ou Poisson</source>
        <translation>Answer: Gaussian or Poisson?</translation>
    </message>
    <message>
        <source>entre 2 et 60 000</source>
        <translation>2 to 60 000</translation>
    </message>
    <message>
        <source>entre 50 et 100 000</source>
        <translation>50 to 100 000</translation>
    </message>
    <message>
        <source>Intervalles de temps entre deux désintégrations</source>
        <translation>Time between successive decays</translation>
    </message>
    <message>
        <source>Moyenne en microseconde</source>
        <translation>Mean interval (µs)</translation>
    </message>
    <message>
        <source>Compte I</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Compte_I</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Largeur des classes de l&apos;histogramme en microseconde=tr </source>
        <translation>Bin width tr (µs) </translation>
    </message>
    <message>
        <source>Largeur des classes de l&apos;histogramme en ms (tr) </source>
        <translation>Bin width tr (ms) </translation>
    </message>
    <message>
        <source>No_Mesure</source>
        <translation>Reading number</translation>
    </message>
    <message>
        <source>entre 100 et 64 000</source>
        <translation>100 to 64 000</translation>
    </message>
    <message>
        <source>entre 25 et 1000</source>
        <translation>25 to 1000</translation>
    </message>
    <message>
        <source>Liste des intervalles de temps (microseconde)</source>
        <translation>Intervals in order (µs)</translation>
    </message>
    <message>
        <source> entre 2 désintégrations successives</source>
        <translation> between successive decays</translation>
    </message>
    <message>
        <source>Ln (Probabilité de non-désintégration pendant la durée dt</source>
        <translation>ln(probability of no decay</translation>
    </message>
    <message>
        <source> entre les instants t et t+dt)   (abscisse en ms) </source>
        <translation> between t and t + dt) against t (ms)</translation>
    </message>
    <message>
        <source>1/Moyenne</source>
        <translation>1/mean</translation>
    </message>
    <message>
        <source>comme son nom l&apos;indique !</source>
        <translation>Draws the histograms again with the new bin width</translation>
    </message>
    <message>
        <source>ReTrace si modif. de tr</source>
        <translation>Replot after changing tr</translation>
    </message>
    <message>
        <source>choix de la distance</source>
        <translation>Source–detector distance</translation>
    </message>
    <message>
        <source>Histogramme des intervalles de temps (ms)</source>
        <translation>Histogram of the intervals (ms)</translation>
    </message>
    <message>
        <source>Ln(histogramme des temps entre 2 désintégrations)</source>
        <translation>ln(number of intervals in each bin)</translation>
    </message>
    <message>
        <source>ordonnée à l&apos;origine</source>
        <translation>y-intercept</translation>
    </message>
    <message>
        <source>Le compteur Geiger a un temps mort de 0,1ms</source>
        <translation>The Geiger counter has a dead time of 0.1 ms</translation>
    </message>
    <message>
        <source>Le compteuur Geiger a un temps mort de 0,1ms</source>
        <translation>The Geiger counter has a dead time of 0.1 ms</translation>
    </message>
    <message>
        <source>Choix de la distribution</source>
        <translation>Detector</translation>
    </message>
    <message>
        <source>Distribution théorique</source>
        <translation>Ideal detector</translation>
    </message>
    <message>
        <source>Compteur Geiger (delta T mini=0.1ms)</source>
        <translation>Geiger counter (dead time 0.1 ms)</translation>
    </message>
    <message>
        <source>Histogramme</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Ln(histogramme)</source>
        <translation>ln(histogram)</translation>
    </message>
    <message>
        <source>Ln(probabilité)</source>
        <translation>ln(probability)</translation>
    </message>
    <message>
        <source>Droite ajustée</source>
        <translation>Best-fit line</translation>
    </message>
    <message>
        <source>Linéaire</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Intervalles</source>
        <translation>Intervals</translation>
    </message>
    <message>
        <source>Durée du dernier tirage (ms)</source>
        <translation>Duration of the last draw (ms)</translation>
    </message>
    <message>
        <source>durée cumulée des désintégrations ms</source>
        <translation>Elapsed time (ms)</translation>
    </message>
    <message>
        <source>Absorption par l&apos;Aluminium</source>
        <translation>Beta absorption by aluminium</translation>
    </message>
    <message>
        <source>La distance doit etre de 4.5cm</source>
        <translation>Source–detector distance must be 4.5 cm</translation>
    </message>
    <message>
        <source>La distance est de 3 cm</source>
        <translation>Source–detector distance: 3 cm</translation>
    </message>
    <message>
        <source>La distance est de 3cm</source>
        <translation>Source–detector distance: 3 cm</translation>
    </message>
    <message>
        <source>La distance est de 3mm</source>
        <translation>Source–detector distance: 3 cm</translation>
    </message>
    <message>
        <source>entre 2 et 10 000</source>
        <translation>2 to 10 000</translation>
    </message>
    <message>
        <source>entre 500 et 1000 000</source>
        <translation>500 to 1 000 000</translation>
    </message>
    <message>
        <source>entre 50 et 1000 000</source>
        <translation>50 to 1 000 000</translation>
    </message>
    <message>
        <source>Ln(Nombre  de désintégrations pour différentes épaisseurs d&apos;Aluminium / N0)</source>
        <translation>ln(N/N0) against aluminium thickness (mm)</translation>
    </message>
    <message>
        <source>pente calculée par la méthode d&apos;ajustement linéaire (avec 7 points expérimentaux 0-&gt;0,6mm)</source>
        <translation>gradient of the best-fit line through the origin (7 points, 0 to 0.6 mm)</translation>
    </message>
    <message>
        <source>pente calculée par la méthode de régression linéaire</source>
        <translation>gradient from linear regression</translation>
    </message>
    <message>
        <source>pente calculée par la méthode d&apos;ajustement linéaire</source>
        <translation>gradient of the best-fit line through the origin</translation>
    </message>
    <message>
        <source>Trace Béta + Gamma</source>
        <translation>Plot beta + gamma</translation>
    </message>
    <message>
        <source>Trace Béta </source>
        <translation>Plot beta </translation>
    </message>
    <message>
        <source>Tace Béta seul</source>
        <translation>Plot beta only</translation>
    </message>
    <message>
        <source>Trace Béta seul</source>
        <translation>Plot beta only</translation>
    </message>
    <message>
        <source>La mesure </source>
        <translation>The reading </translation>
    </message>
    <message>
        <source>sans </source>
        <translation>with no </translation>
    </message>
    <message>
        <source>épaisseur 0 </source>
        <translation>(0 mm) </translation>
    </message>
    <message>
        <source>doit être </source>
        <translation>must be </translation>
    </message>
    <message>
        <source>faite</source>
        <translation>taken first.</translation>
    </message>
    <message>
        <source>La mesure sans Aluminium épaisseur 0 doit être faite</source>
        <translation>Take the reading with no aluminium (0 mm) first.</translation>
    </message>
    <message>
        <source>Les mesures</source>
        <translation>The readings</translation>
    </message>
    <message>
        <source>épaisseur 0  et</source>
        <translation>(0 mm) and </translation>
    </message>
    <message>
        <source>épaisseur 3mm</source>
        <translation>with 3 mm </translation>
    </message>
    <message>
        <source>doivent être </source>
        <translation>must be </translation>
    </message>
    <message>
        <source>faites</source>
        <translation>taken first.</translation>
    </message>
    <message>
        <source>Les mesures sans Aluminium épaisseur 0 et épaisseur 3mm doivent être faites</source>
        <translation>Take the readings with no aluminium (0 mm) and with 3 mm first.</translation>
    </message>
    <message>
        <source>DoubleClicquer sur</source>
        <translation>Double-click on</translation>
    </message>
    <message>
        <source>DoubleClicquer sur </source>
        <translation>Double-click on </translation>
    </message>
    <message>
        <source> la valeur de la </source>
        <translation> the value of a </translation>
    </message>
    <message>
        <source>la valeur de la </source>
        <translation>the value of a </translation>
    </message>
    <message>
        <source>moyenne pour </source>
        <translation>mean to </translation>
    </message>
    <message>
        <source>supprimer la mesure</source>
        <translation>delete that reading</translation>
    </message>
    <message>
        <source>DoubleClicquer sur la </source>
        <translation>Double-click on a </translation>
    </message>
    <message>
        <source>valeur de la moyenne pour </source>
        <translation>mean value to </translation>
    </message>
    <message>
        <source>DoubleClicquer sur la valeur de la moyenne pour supprimer la mesure</source>
        <translation>Double-click a mean to delete that reading</translation>
    </message>
    <message>
        <source>erreur 0</source>
        <translation>uncertainty bar 0 mm</translation>
    </message>
    <message>
        <source>erreur 0.1</source>
        <translation>uncertainty bar 0.1 mm</translation>
    </message>
    <message>
        <source>erreur 0.2</source>
        <translation>uncertainty bar 0.2 mm</translation>
    </message>
    <message>
        <source>erreur 0.3</source>
        <translation>uncertainty bar 0.3 mm</translation>
    </message>
    <message>
        <source>erreur 0.4</source>
        <translation>uncertainty bar 0.4 mm</translation>
    </message>
    <message>
        <source>erreur 0.5</source>
        <translation>uncertainty bar 0.5 mm</translation>
    </message>
    <message>
        <source>erreur 0.6</source>
        <translation>uncertainty bar 0.6 mm</translation>
    </message>
    <message>
        <source>erreur 0.7</source>
        <translation>uncertainty bar 0.7 mm</translation>
    </message>
    <message>
        <source>erreur 0.8</source>
        <translation>uncertainty bar 0.8 mm</translation>
    </message>
    <message>
        <source>erreur 0.9</source>
        <translation>uncertainty bar 0.9 mm</translation>
    </message>
    <message>
        <source>erreur 1</source>
        <translation>uncertainty bar 1 mm</translation>
    </message>
    <message>
        <source>erreur 2</source>
        <translation>uncertainty bar 2 mm</translation>
    </message>
    <message>
        <source>erreur 3</source>
        <translation>uncertainty bar 3</translation>
    </message>
    <message>
        <source>erreur 4.5</source>
        <translation>uncertainty bar 4.25 cm</translation>
    </message>
    <message>
        <source>erreur 6</source>
        <translation>uncertainty bar 6 cm</translation>
    </message>
    <message>
        <source>erreur 8.5</source>
        <translation>uncertainty bar 8.5 cm</translation>
    </message>
    <message>
        <source>erreur 12</source>
        <translation>uncertainty bar 12 cm</translation>
    </message>
    <message>
        <source>Absorption Aluminium</source>
        <translation>Aluminium absorption: class results</translation>
    </message>
    <message>
        <source>min    moy    max</source>
        <translation>min    mid    max</translation>
    </message>
    <message>
        <source>max   moy    min</source>
        <translation>max    mid    min</translation>
    </message>
    <message>
        <source>temps CPU passé </source>
        <translation>CPU time used </translation>
    </message>
    <message>
        <source>Nb de séries de mesures := Nb d&apos;étudiants</source>
        <translation>Number of students (one series each)</translation>
    </message>
    <message>
        <source>Nb de séries de mesures = Nb d&apos;étudiants</source>
        <translation>Number of students (one series each)</translation>
    </message>
    <message>
        <source>Durée manip réelle</source>
        <translation>Time the real experiment would take</translation>
    </message>
    <message>
        <source>Temps de calcul</source>
        <translation>Approximate</translation>
    </message>
    <message>
        <source>approximatif</source>
        <translation>computing time</translation>
    </message>
    <message>
        <source>Temps de calcul approximatif</source>
        <translation>Approximate computing time</translation>
    </message>
    <message>
        <source>entre 2 et 10000</source>
        <translation>2 to 10 000</translation>
    </message>
    <message>
        <source>entre 1 et 100 000</source>
        <translation>1 to 100 000</translation>
    </message>
    <message>
        <source>Duree Comptage en minutes</source>
        <translation>Counting time (min)</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Absorption par le Plomb</source>
        <translation>Gamma absorption by lead</translation>
    </message>
    <message>
        <source>Ln(Nombre  de désintégrations pour différentes épaisseurs de plomb / N0)</source>
        <translation>ln(N/N0) against lead thickness (mm)</translation>
    </message>
    <message>
        <source>Ln(Nombre  de désintégrations pour différentes épaisseurs de Plomb / N0)</source>
        <translation>ln(N/N0) against lead thickness (mm)</translation>
    </message>
    <message>
        <source>pente calculée par régression linéaire de Y en X (distance comptée verticalement)</source>
        <translation>gradient of the regression of y on x (vertical deviations)</translation>
    </message>
    <message>
        <source>pente calculée par régression linéaire de X en Y (distance comptée horizontalement)</source>
        <translation>gradient of the regression of x on y (horizontal deviations)</translation>
    </message>
    <message>
        <source>Ajustement linéaire y:=ax</source>
        <translation>Line through origin y = ax</translation>
    </message>
    <message>
        <source>Ajustement linéaire y=ax</source>
        <translation>Line through origin y = ax</translation>
    </message>
    <message>
        <source>Regression linéaire y:=ax+b</source>
        <translation>Best-fit line y = ax + b</translation>
    </message>
    <message>
        <source>Regression linéaire y=ax+b</source>
        <translation>Best-fit line y = ax + b</translation>
    </message>
    <message>
        <source>régression</source>
        <translation>Best-fit line</translation>
    </message>
    <message>
        <source>Erreur pt0</source>
        <translation>uncertainty bar 0 mm</translation>
    </message>
    <message>
        <source>Erreur 5mm</source>
        <translation>uncertainty bar 5 mm</translation>
    </message>
    <message>
        <source>Erreur 10mm</source>
        <translation>uncertainty bar 10 mm</translation>
    </message>
    <message>
        <source>Erreur 15mm</source>
        <translation>uncertainty bar 15 mm</translation>
    </message>
    <message>
        <source>Erreur 20mm</source>
        <translation>uncertainty bar 20 mm</translation>
    </message>
    <message>
        <source>avec 3mm</source>
        <translation>with 3 mm </translation>
    </message>
    <message>
        <source>d&apos;Aluminium </source>
        <translation>of aluminium </translation>
    </message>
    <message>
        <source>faite en </source>
        <translation>taken </translation>
    </message>
    <message>
        <source>premier</source>
        <translation>first, </translation>
    </message>
    <message>
        <source>et il faut au </source>
        <translation>and at </translation>
    </message>
    <message>
        <source>moins 2 points</source>
        <translation>least 2 points are needed.</translation>
    </message>
    <message>
        <source>La mesure avec 3mm d&apos;Aluminium doit être faite en premier et il faut au moins 2 points</source>
        <translation>Take the reading with 3 mm of aluminium (0 mm of lead) first; at least 2 points are needed.</translation>
    </message>
    <message>
        <source>Influence de la Distance</source>
        <translation>Effect of distance</translation>
    </message>
    <message>
        <source>Nombre  de désintégrations en fonction de 1/(distance)^2</source>
        <translation>Count against 1/(distance)²</translation>
    </message>
    <message>
        <source>Il faut </source>
        <translation>You need </translation>
    </message>
    <message>
        <source>au </source>
        <translation>at </translation>
    </message>
    <message>
        <source>moins </source>
        <translation>least </translation>
    </message>
    <message>
        <source>deux </source>
        <translation>two </translation>
    </message>
    <message>
        <source>Il faut au moins deux points</source>
        <translation>At least two points are needed.</translation>
    </message>
    <message>
        <source>Evolution du nombre de noyaux radioactifs en fonction du temps</source>
        <translation>Number of undecayed nuclei against time</translation>
    </message>
    <message>
        <source>Evolution du nombre de noyaux radioactifs en fontion du temps</source>
        <translation>Number of undecayed nuclei against time</translation>
    </message>
    <message>
        <source>Position des noyaux radioactifs</source>
        <translation>Undecayed nuclei on the grid</translation>
    </message>
    <message>
        <source>Nombre de noyaux</source>
        <translation>Number of nuclei</translation>
    </message>
    <message>
        <source>Nombre de noyaux de la grille</source>
        <translation>Number of nuclei in the grid</translation>
    </message>
    <message>
        <source>Noyaux présents</source>
        <translation>Nuclei left</translation>
    </message>
    <message>
        <source>nb de noyaux présents</source>
        <translation>Number of nuclei left</translation>
    </message>
    <message>
        <source>Probabilité de désintégration</source>
        <translation>Decay probability</translation>
    </message>
    <message>
        <source>Probabilité de désintégration pendant Δt</source>
        <translation>Decay probability per step Δt</translation>
    </message>
    <message>
        <source>pendant        t</source>
        <translation>during         t</translation>
    </message>
    <message>
        <source>Période (s)</source>
        <translation>Half-life (s)</translation>
    </message>
    <message>
        <source>Durée simulation (s)</source>
        <translation>Simulated time (s)</translation>
    </message>
    <message>
        <source>Durée</source>
        <translation>Number of steps</translation>
    </message>
    <message>
        <source>Activité en cours</source>
        <translation>Activity now (Bq)</translation>
    </message>
    <message>
        <source>Activité initiale</source>
        <translation>Initial activity (Bq)</translation>
    </message>
    <message>
        <source>C&apos;est fini</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>entre 2 et 100</source>
        <translation>2 to 100</translation>
    </message>
    <message>
        <source>entre 1 et 1000</source>
        <translation>1 to 1000</translation>
    </message>
    <message>
        <source>entre 10 et 1000</source>
        <translation>10 to 1000</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Grid size</translation>
    </message>
    <message>
        <source>Illustration sonore </source>
        <translation>Hear the decays</translation>
    </message>
    <message>
        <source>Son uniquement</source>
        <translation>Sound only</translation>
    </message>
    <message>
        <source>Division flottante par zéro</source>
        <translation>Floating-point division by zero</translation>
    </message>
    <message>
        <source>Opération flottante incorrecte</source>
        <translation>Invalid floating-point operation</translation>
    </message>
    <message>
        <source>Débordement d&apos;entier</source>
        <translation>Integer overflow</translation>
    </message>
    <message>
        <source>Erreur de vérification d&apos;étendue</source>
        <translation>Range check error</translation>
    </message>
    <message>
        <source>Erreur inattendue</source>
        <translation>Unexpected error</translation>
    </message>
    <message>
        <source>Impression impossible : l&apos;imprimante n&apos;a pas pu être ouverte.</source>
        <translation>Cannot print: the printer could not be opened.</translation>
    </message>
    <message>
        <source>Impression impossible : le travail d&apos;impression a échoué.</source>
        <translation>Cannot print: the print job failed.</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>--langue : il manque le code de la langue (%1)</source>
        <translation>--langue: the language code is missing (%1)</translation>
    </message>
    <message>
        <source>--langue : langue inconnue « %1 » (%2)</source>
        <translation>--langue: unknown language &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>Enregistrer l&apos;image…</source>
        <translation>Save image…</translation>
    </message>
    <message>
        <source>Exporter les données…</source>
        <translation>Export data (CSV)…</translation>
    </message>
    <message>
        <source>Exporter le tableau des mesures…</source>
        <translation>Export results table (CSV)…</translation>
    </message>
    <message>
        <source>Enregistrer l&apos;image</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>Exporter les données</source>
        <translation>Export data</translation>
    </message>
    <message>
        <source>Exporter le tableau des mesures</source>
        <translation>Export results table</translation>
    </message>
    <message>
        <source>Image PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Document PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Fichier CSV (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message>
        <source>Taille de l&apos;image :</source>
        <translation>Image size:</translation>
    </message>
    <message>
        <source>Taille à l&apos;écran : %1</source>
        <translation>Screen size: %1</translation>
    </message>
    <message>
        <source>%1 fois plus grande : %2</source>
        <translation>%1× larger: %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le fichier « %1 » : %2</source>
        <translation>Cannot save the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>aucun graphique</source>
        <translation>no chart</translation>
    </message>
    <message>
        <source>le document PDF n&apos;a pas pu être créé</source>
        <translation>the PDF document could not be created</translation>
    </message>
    <message>
        <source>l&apos;image est trop grande pour la mémoire</source>
        <translation>the image is too large to fit in memory</translation>
    </message>
    <message>
        <source>Écart type</source>
        <translation>Standard deviation</translation>
    </message>
    <message>
        <source>Absorption Aluminium : moyenne des moyennes</source>
        <translation>Aluminium absorption, class results: mean of the means</translation>
    </message>
    <message>
        <source>Absorption Aluminium : ordre des trois moyennes de chaque étudiant</source>
        <translation>Aluminium absorption, class results: order of each student's three means</translation>
    </message>
    <message>
        <source>Absorption par l&apos;Aluminium : moyenne et écart type par épaisseur</source>
        <translation>Beta absorption by aluminium: mean and standard deviation for each thickness</translation>
    </message>
    <message>
        <source>Absorption par le Plomb : moyenne et écart type par épaisseur</source>
        <translation>Gamma absorption by lead: mean and standard deviation for each thickness</translation>
    </message>
    <message>
        <source>Influence de la Distance : moyenne et écart type par distance</source>
        <translation>Effect of distance: mean and standard deviation for each distance</translation>
    </message>
    <message>
        <source>Fraction des étudiants</source>
        <translation>Fraction of students</translation>
    </message>
    <message>
        <source>Moyenne des moyennes</source>
        <translation>Mean of the means</translation>
    </message>
    <message>
        <source>Nombre d&apos;étudiants</source>
        <translation>Number of students</translation>
    </message>
    <message>
        <source>Ordre (min &lt; moy &lt; max)</source>
        <translation>Order (smallest &lt; middle &lt; largest)</translation>
    </message>
    <message>
        <source>Épaisseur (mm)</source>
        <translation>Thickness (mm)</translation>
    </message>
    <message>
        <source> j</source>
        <translation> days</translation>
    </message>
    <message>
        <source> an</source>
        <translation> years</translation>
    </message>
    <message>
        <source>.      Durée de comptage = </source>
        <translation>.      Counting time: </translation>
    </message>
    <message>
        <source>.      Nombre de mesures = </source>
        <translation>.      Number of readings = </translation>
    </message>
    <message>
        <source>.      Moyennes Ect </source>
        <translation>.      Mean, s.d.: </translation>
    </message>
    <message>
        <source>D&apos;une façon très générale un corps radioactif qui se désintègre émet :</source>
        <translation>In general, radioactive substances can emit:</translation>
    </message>
    <message>
        <source>des vitesses de 15000 à 20000 km.s-1.</source>
        <translation>speeds of 15 000 to 20 000 km/s.</translation>
    </message>
    <message>
        <source> vont de 100000 à 200000 km.s-1.</source>
        <translation> range from 100 000 to 200 000 km/s.</translation>
    </message>
    <message>
        <source>longueur d&apos;onde (doncde très forte énergie) ; leur vitesse est celle de la lumière.</source>
        <translation>wavelength (so very high energy), travelling at the speed of light.</translation>
    </message>
    <message>
        <source>&quot; électron de conversion &quot;) de 625 keV, issu du cortège électronique de l&apos;atome.</source>
        <translation>"conversion electron") of 625 keV is emitted from the atom's electron shells.</translation>
    </message>
    <message>
        <source> ( 845 = 1000 x 0.93x10/11), soit : </source>
        <translation>(845 = 1000 × 0.93 × 10/11) are emitted, that is:</translation>
    </message>
    <message>
        <source>Temps de calcul (ms)</source>
        <translation>Computing time (ms)</translation>
    </message>
    <message>
        <source>Noyaux désintégrés</source>
        <translation>Decayed nuclei</translation>
    </message>
    <message>
        <source>Noyaux présents N(t)</source>
        <translation>Nuclei left N(t)</translation>
    </message>
    <message>
        <source>césium 137  →  compteur Geiger</source>
        <translation>caesium 137  →  Geiger counter</translation>
    </message>
    <message>
        <source>Abscisse</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Ordonnée</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Nombre de désintégrations</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Nombre de mesures</source>
        <translation>Number of readings</translation>
    </message>
    <message>
        <source>Nombre de mesures attendu</source>
        <translation>Expected number of readings</translation>
    </message>
    <message>
        <source>N° de l&apos;intervalle</source>
        <translation>Interval number</translation>
    </message>
    <message>
        <source>Intervalle (µs)</source>
        <translation>Interval (µs)</translation>
    </message>
    <message>
        <source>Début de classe (ms)</source>
        <translation>Bin start (ms)</translation>
    </message>
    <message>
        <source>Ln(nombre)</source>
        <translation>ln(number)</translation>
    </message>
    <message>
        <source>Temps (ms)</source>
        <translation>Time (ms)</translation>
    </message>
    <message>
        <source>Colonne</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>Ligne</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>t (en Δt)</source>
        <translation>t (in Δt)</translation>
    </message>
    <message>
        <source>proba*1000</source>
        <translation>Probability × 1000</translation>
    </message>
    <message>
        <source>j</source>
        <translation>days</translation>
    </message>
    <message>
        <source>an</source>
        <translation>years</translation>
    </message>
    <message>
        <source>No x p(t)</source>
        <translation>N0 × p</translation>
    </message>
    <message>
        <source>No x p(t)=%1</source>
        <translation>N0 × p = %1</translation>
    </message>
    <message>
        <source>(No=%1x%1)=%2</source>
        <translation>N0 = %1 × %1 = %2</translation>
    </message>
    <message>
        <source>Tempo (+30s)</source>
        <translation>Demo pauses (+30 s each)</translation>
    </message>
    <message>
        <source>4,25cm</source>
        <translation>4.25cm</translation>
    </message>
    <message>
        <source>0mm (3mm Al)</source>
        <translation>0 mm (3 mm Al)</translation>
    </message>
    <message>
        <source>Etude des désintégrations Béta 
et  Gamma du Césium 137.</source>
        <translation>Beta and gamma decay of caesium-137</translation>
    </message>
    <message>
        <source>Diagramme en batons des nombres de désintégrations par unité
 de temps de comptage</source>
        <translation>Number of counts in each counting period (bar chart)</translation>
    </message>
    <message>
        <source>La 
moyenne 
max 
autorisée 
par la 
factorielle 
est 1754</source>
        <translation>Mean too large: at most 1754</translation>
    </message>
    <message>
        <source>Liste des intervalles de temps (microseconde)
 entre 2 désintégrations successives</source>
        <translation>Time between successive decays (µs), in order</translation>
    </message>
    <message>
        <source>Histogramme des intervalles de temps (ms)
 entre 2 désintégrations successives</source>
        <translation>Histogram of the time between successive decays (ms)</translation>
    </message>
    <message>
        <source>Ln (Probabilité de non-désintégration pendant la durée dt
 entre les instants t et t+dt)   (abscisse en ms) </source>
        <translation>ln(probability of no decay between t and t + dt) against t (ms)</translation>
    </message>
    <message>
        <source>La mesure 
sans 
Aluminium  
épaisseur 0 
doit être 
faite</source>
        <translation>Take the reading with no aluminium (0 mm) first.</translation>
    </message>
    <message>
        <source>Les mesures
sans 
Aluminium  
épaisseur 0  et
épaisseur 3mm
doivent être 
faites</source>
        <translation>Take the readings with no aluminium (0 mm) and with 3 mm first.</translation>
    </message>
    <message>
        <source>La mesure 
avec 3mm
d&apos;Aluminium 
doit être 
faite en 
premier
et il faut au 
moins 2 points</source>
        <translation>Take the reading with 3 mm of aluminium (0 mm of lead) first; at least 2 points are needed.</translation>
    </message>
    <message>
        <source>Il faut 
au 
moins 
deux 
points</source>
        <translation>At least two points are needed.</translation>
    </message>
    <message>
        <source>DoubleClicquer sur
 la valeur de la 
moyenne pour 
supprimer la mesure</source>
        <translation>Double-click a mean to delete that reading.</translation>
    </message>
    <message>
        <source>DoubleClicquer sur 
la valeur de la 
moyenne pour 
supprimer la mesure</source>
        <translation>Double-click a mean to delete that reading.</translation>
    </message>
    <message>
        <source>DoubleClicquer sur la 
valeur de la moyenne pour 
supprimer la mesure</source>
        <translation>Double-click a mean to delete that reading.</translation>
    </message>
    <message>
        <source>Temps de calcul
approximatif</source>
        <translation>Approximate computing time</translation>
    </message>
    <message>
        <source>Pour chaque épaisseur on a la Moyenne
et l&apos; EcartType</source>
        <translation>For each column: the mean and the standard deviation</translation>
    </message>
    <message>
        <source>Aluminium  </source>
        <translation>aluminium </translation>
    </message>
    <message>
        <source>(%1x%1)=%2</source>
        <translation>%1 × %1 = %2</translation>
    </message>
    <message>
        <source>^2</source>
        <translation>²</translation>
    </message>
    <message>
        <source>barres</source>
        <translation>bars</translation>
    </message>
    <message>
        <source>aire</source>
        <translation>area</translation>
    </message>
    <message>
        <source>courbe</source>
        <translation>curve</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Mesures</source>
        <translation>Counts</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Pour chaque épaisseur on a la Moyenne</source>
        <translation>For each thickness: the mean</translation>
    </message>
    <message>
        <source>Pour chaque épaisseur on a la Moyenne
et l&apos; EcartType</source>
        <translation>For each thickness: the mean and the standard deviation</translation>
    </message>
    <message>
        <source>erreur 3</source>
        <translation>uncertainty bar 3 mm</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Pour chaque épaisseur on a la Moyenne</source>
        <translation>For each thickness: the mean</translation>
    </message>
    <message>
        <source>Pour chaque épaisseur on a la Moyenne
et l&apos; EcartType</source>
        <translation>For each thickness: the mean and the standard deviation</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>erreur 3</source>
        <translation>uncertainty bar 3 cm</translation>
    </message>
    <message>
        <source>Pour chaque épaisseur on a la Moyenne</source>
        <translation>For each distance: the mean</translation>
    </message>
    <message>
        <source>Pour chaque épaisseur on a la Moyenne
et l&apos; EcartType</source>
        <translation>For each distance: the mean and the standard deviation</translation>
    </message>
</context>
</TS>

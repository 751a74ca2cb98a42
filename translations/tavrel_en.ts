<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Tavrel</name>
    <message>
        <source>Menu de la séance de TP</source>
        <translation>Practical session menu</translation>
    </message>
    <message>
        <source>Etude des désintégrations Béta </source>
        <translation>Study of the Beta and Gamma </translation>
    </message>
    <message>
        <source>et  Gamma du Césium 137.</source>
        <translation>decays of Caesium 137.</translation>
    </message>
    <message>
        <source>Etude des désintégrations Béta et Gamma du Césium 137.</source>
        <translation>Study of the Beta and Gamma decays of Caesium 137.</translation>
    </message>
    <message>
        <source>Simulation numérique</source>
        <translation>Numerical simulation</translation>
    </message>
    <message>
        <source>Population de noyaux radioactifs</source>
        <translation>Population of radioactive nuclei</translation>
    </message>
    <message>
        <source>Illustration sonore (HP pc)</source>
        <translation>Sound illustration (PC speaker)</translation>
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
        <translation>Absorption of beta rays</translation>
    </message>
    <message>
        <source>Absorption des rayons béta  Al=1, 2, 3mm</source>
        <translation>Absorption of beta rays  Al=1, 2, 3mm</translation>
    </message>
    <message>
        <source>Absorption des rayons gamma</source>
        <translation>Absorption of gamma rays</translation>
    </message>
    <message>
        <source>Influence de la distance source-compteur</source>
        <translation>Influence of the source-counter distance</translation>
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
        <translation>Printer coefficient</translation>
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
        <translation>Decay of Caesium 137:</translation>
    </message>
    <message>
        <source>* des particules alpha chargées positivement. Ce sont des noyaux d&apos;hélium qui ont</source>
        <translation>* positively charged alpha particles. They are helium nuclei with</translation>
    </message>
    <message>
        <source>Ils sont peu pénétrants et vite arrêtés par une mince paroi métallique.</source>
        <translation>They penetrate little and are soon stopped by a thin metal wall.</translation>
    </message>
    <message>
        <source>* des particules béta chargées négativement. Ce sont des électrons dont les vitesses</source>
        <translation>* negatively charged beta particles. They are electrons whose speeds</translation>
    </message>
    <message>
        <source>Ils peuvent traverser quelques mm d&apos;aluminium.</source>
        <translation>They can go through a few mm of aluminium.</translation>
    </message>
    <message>
        <source>* des rayons gamma très pénétrants, qui sont identiques à des rayons X de très petite</source>
        <translation>* very penetrating gamma rays, which are the same as X-rays of very short</translation>
    </message>
    <message>
        <source>Le Césium 137 utilisé ici a une période de 30 ans. Il se transforme en Baryum 137.</source>
        <translation>The Caesium 137 used here has a half-life of 30 years. It turns into Barium 137.</translation>
    </message>
    <message>
        <source>Cette transformation se fait suivant deux voies différentes :</source>
        <translation>This transformation follows two different paths:</translation>
    </message>
    <message>
        <source>pour 7% des noyaux : émission d&apos;une particule béta d&apos;énergie maximum 1,18 MeV.</source>
        <translation>for 7% of the nuclei: emission of a beta particle of maximum energy 1.18 MeV.</translation>
    </message>
    <message>
        <source>pour 93% des noyaux : émission d&apos;une particule béta d&apos;énergie maximum 0,51MeV.</source>
        <translation>for 93% of the nuclei: emission of a beta particle of maximum energy 0.51MeV.</translation>
    </message>
    <message>
        <source>Dix fois sur onze, cette particule béta est accompagné de l&apos;émission d&apos;un rayonnement</source>
        <translation>Ten times out of eleven, this beta particle comes with the emission of a</translation>
    </message>
    <message>
        <source>gamma de 662 keV d&apos;énergie.</source>
        <translation>gamma ray of 662 keV energy.</translation>
    </message>
    <message>
        <source>Une fois sur onze, l&apos;émission du gamma est remplacé par celle d&apos;un électron (dit</source>
        <translation>Once out of eleven, the gamma emission is replaced by that of an electron (called</translation>
    </message>
    <message>
        <source>En moyenne, pour 1000 atomes de Césium 137 qui se transforment en Baryum 137,</source>
        <translation>On average, for 1000 atoms of Caesium 137 that turn into Barium 137,</translation>
    </message>
    <message>
        <source>on a émission de 1085 bétas ( 1085 = 1000 (0.07 + 0.93 + 0.93/11)) et de 845 gammas</source>
        <translation>1085 betas are emitted ( 1085 = 1000 (0.07 + 0.93 + 0.93/11)) and 845 gammas</translation>
    </message>
    <message>
        <source> 70 bétas de 1.176MeV, 930  de 0.514MeV , 85  de 0.625MeV.</source>
        <translation> 70 betas of 1.176MeV, 930  of 0.514MeV , 85  of 0.625MeV.</translation>
    </message>
    <message>
        <source>Arret d&apos;urgence et sortie du programme</source>
        <translation>Emergency stop and exit from the program</translation>
    </message>
    <message>
        <source>Arret d&apos;urgence et sortie du progra</source>
        <translation>Emergency stop and exit from the prog</translation>
    </message>
    <message>
        <source>Retour menu</source>
        <translation>Back to the menu</translation>
    </message>
    <message>
        <source>Moyenne</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>EcartType</source>
        <translation>StdDev</translation>
    </message>
    <message>
        <source>Nb de mesures</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Nb de mesures </source>
        <translation>Measurements </translation>
    </message>
    <message>
        <source>No_de_mesure</source>
        <translation>Measurement_no</translation>
    </message>
    <message>
        <source>Duree Comptage ms</source>
        <translation>Counting time ms</translation>
    </message>
    <message>
        <source>Duree Comptage ms </source>
        <translation>Counting time ms </translation>
    </message>
    <message>
        <source>Duree_Comptage ms</source>
        <translation>Counting_time ms</translation>
    </message>
    <message>
        <source>Durée de Comptage ms</source>
        <translation>Counting time ms</translation>
    </message>
    <message>
        <source>arrondi_a</source>
        <translation>rounded_to</translation>
    </message>
    <message>
        <source>Reste</source>
        <translation>Remainder</translation>
    </message>
    <message>
        <source>EctTh</source>
        <translation>ThSD</translation>
    </message>
    <message>
        <source>TempsTotal (sec)</source>
        <translation>TotalTime (sec)</translation>
    </message>
    <message>
        <source>TempsTotal  sec prevu</source>
        <translation>TotalTime  sec expected</translation>
    </message>
    <message>
        <source>TempsTotal prevu (sec)</source>
        <translation>TotalTime expected (sec)</translation>
    </message>
    <message>
        <source>TempsTotal sec prevu</source>
        <translation>TotalTime sec expected</translation>
    </message>
    <message>
        <source>TempsTotal_sec_prevu</source>
        <translation>TotalTime_sec_expected</translation>
    </message>
    <message>
        <source>Mesure en cours</source>
        <translation>Measuring</translation>
    </message>
    <message>
        <source>Date, heure et noms de la séance</source>
        <translation>Date, time and names of the session</translation>
    </message>
    <message>
        <source>Noms des utilisateurs</source>
        <translation>Names of the users</translation>
    </message>
    <message>
        <source>Impression_Graphique</source>
        <translation>Print_Chart</translation>
    </message>
    <message>
        <source>Impression_page</source>
        <translation>Print_page</translation>
    </message>
    <message>
        <source>Impression 1page</source>
        <translation>Print 1page</translation>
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
        <translation>Start Activity Measurements</translation>
    </message>
    <message>
        <source>Départ Mesures Intervalles de temps</source>
        <translation>Start Time Interval Measurements</translation>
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
        <translation>Start  Sound + curve</translation>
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
        <translation>Fit</translation>
    </message>
    <message>
        <source>Lissage</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>Béta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>Tracé</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>Pente</source>
        <translation>Slope</translation>
    </message>
    <message>
        <source>pente</source>
        <translation>slope</translation>
    </message>
    <message>
        <source>Pente X</source>
        <translation>Slope X</translation>
    </message>
    <message>
        <source>Pente Y</source>
        <translation>Slope Y</translation>
    </message>
    <message>
        <source>Pente_X</source>
        <translation>Slope_X</translation>
    </message>
    <message>
        <source>Pente_Y</source>
        <translation>Slope_Y</translation>
    </message>
    <message>
        <source>penteX</source>
        <translation>slopeX</translation>
    </message>
    <message>
        <source>penteY</source>
        <translation>slopeY</translation>
    </message>
    <message>
        <source>Pour chaque épaisseur on a la Moyenne</source>
        <translation>For each thickness, the Mean</translation>
    </message>
    <message>
        <source>et l&apos; EcartType</source>
        <translation>and the StdDev</translation>
    </message>
    <message>
        <source>Distance en cm</source>
        <translation>Distance in cm</translation>
    </message>
    <message>
        <source>non</source>
        <translation>no</translation>
    </message>
    <message>
        <source>oui</source>
        <translation>yes</translation>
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
        <translation>Bar chart of the numbers of decays per unit</translation>
    </message>
    <message>
        <source> de temps de comptage</source>
        <translation> of counting time</translation>
    </message>
    <message>
        <source>La </source>
        <translation>The </translation>
    </message>
    <message>
        <source>moyenne </source>
        <translation>highest </translation>
    </message>
    <message>
        <source>max </source>
        <translation>mean </translation>
    </message>
    <message>
        <source>autorisée </source>
        <translation>allowed </translation>
    </message>
    <message>
        <source>par la </source>
        <translation>by the </translation>
    </message>
    <message>
        <source>factorielle </source>
        <translation>factorial </translation>
    </message>
    <message>
        <source>est 1754</source>
        <translation>is 1754</translation>
    </message>
    <message>
        <source>La moyenne max autorisée par la factorielle est 1754</source>
        <translation>The highest mean allowed by the factorial is 1754</translation>
    </message>
    <message>
        <source>choix de la distance source-compteur</source>
        <translation>choice of the source-counter distance</translation>
    </message>
    <message>
        <source>affiche ou n&apos;affiche pas la construction de l&apos;histogramme</source>
        <translation>shows the histogram being built, or not</translation>
    </message>
    <message>
        <source>Tracé temps réel</source>
        <translation>Real-time plot</translation>
    </message>
    <message>
        <source>Gauss ou Poisson ?</source>
        <translation>Gauss or Poisson?</translation>
    </message>
    <message>
        <source>Réponse à la question Gauss ou Poisson</source>
        <translation>Answer to the question Gauss or Poisson</translation>
    </message>
    <message>
        <source>entre 2 et 60 000</source>
        <translation>between 2 and 60 000</translation>
    </message>
    <message>
        <source>entre 50 et 100 000</source>
        <translation>between 50 and 100 000</translation>
    </message>
    <message>
        <source>Intervalles de temps entre deux désintégrations</source>
        <translation>Time intervals between two decays</translation>
    </message>
    <message>
        <source>Moyenne en microseconde</source>
        <translation>Mean in microseconds</translation>
    </message>
    <message>
        <source>Compte I</source>
        <translation>Count I</translation>
    </message>
    <message>
        <source>Compte_I</source>
        <translation>Count_I</translation>
    </message>
    <message>
        <source>Largeur des classes de l&apos;histogramme en microseconde=tr </source>
        <translation>Width of the histogram classes in microseconds=tr </translation>
    </message>
    <message>
        <source>Largeur des classes de l&apos;histogramme en ms (tr) </source>
        <translation>Width of the histogram classes in ms (tr) </translation>
    </message>
    <message>
        <source>No_Mesure</source>
        <translation>Measurement_No</translation>
    </message>
    <message>
        <source>entre 100 et 64 000</source>
        <translation>between 100 and 64 000</translation>
    </message>
    <message>
        <source>entre 25 et 1000</source>
        <translation>between 25 and 1000</translation>
    </message>
    <message>
        <source>Liste des intervalles de temps (microseconde)</source>
        <translation>List of the time intervals (microseconds)</translation>
    </message>
    <message>
        <source> entre 2 désintégrations successives</source>
        <translation> between 2 successive decays</translation>
    </message>
    <message>
        <source>Ln (Probabilité de non-désintégration pendant la durée dt</source>
        <translation>Ln (Probability of no decay during the time dt</translation>
    </message>
    <message>
        <source> entre les instants t et t+dt)   (abscisse en ms) </source>
        <translation> between the times t and t+dt)   (abscissa in ms) </translation>
    </message>
    <message>
        <source>1/Moyenne</source>
        <translation>1/Mean</translation>
    </message>
    <message>
        <source>comme son nom l&apos;indique !</source>
        <translation>as its name says!</translation>
    </message>
    <message>
        <source>ReTrace si modif. de tr</source>
        <translation>RePlot if tr changed</translation>
    </message>
    <message>
        <source>choix de la distance</source>
        <translation>choice of the distance</translation>
    </message>
    <message>
        <source>Histogramme des intervalles de temps (ms)</source>
        <translation>Histogram of the time intervals (ms)</translation>
    </message>
    <message>
        <source>Ln(histogramme des temps entre 2 désintégrations)</source>
        <translation>Ln(histogram of the times between 2 decays)</translation>
    </message>
    <message>
        <source>ordonnée à l&apos;origine</source>
        <translation>intercept</translation>
    </message>
    <message>
        <source>Le compteur Geiger a un temps mort de 0,1ms</source>
        <translation>The Geiger counter has a dead time of 0.1ms</translation>
    </message>
    <message>
        <source>Le compteuur Geiger a un temps mort de 0,1ms</source>
        <translation>The Geiger counter has a dead time of 0.1ms</translation>
    </message>
    <message>
        <source>Choix de la distribution</source>
        <translation>Choice of the distribution</translation>
    </message>
    <message>
        <source>Distribution théorique</source>
        <translation>Theoretical distribution</translation>
    </message>
    <message>
        <source>Compteur Geiger (delta T mini=0.1ms)</source>
        <translation>Geiger counter (delta T min=0.1ms)</translation>
    </message>
    <message>
        <source>Histogramme</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Ln(histogramme)</source>
        <translation>Ln(histogram)</translation>
    </message>
    <message>
        <source>Ln(probabilité)</source>
        <translation>Ln(probability)</translation>
    </message>
    <message>
        <source>Droite ajustée</source>
        <translation>Fitted line</translation>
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
        <translation>cumulated time of the decays ms</translation>
    </message>
    <message>
        <source>Absorption par l&apos;Aluminium</source>
        <translation>Absorption by Aluminium</translation>
    </message>
    <message>
        <source>La distance doit etre de 4.5cm</source>
        <translation>The distance must be 4.5cm</translation>
    </message>
    <message>
        <source>La distance est de 3 cm</source>
        <translation>The distance is 3 cm</translation>
    </message>
    <message>
        <source>La distance est de 3cm</source>
        <translation>The distance is 3cm</translation>
    </message>
    <message>
        <source>La distance est de 3mm</source>
        <translation>The distance is 3mm</translation>
    </message>
    <message>
        <source>entre 2 et 10 000</source>
        <translation>between 2 and 10 000</translation>
    </message>
    <message>
        <source>entre 500 et 1000 000</source>
        <translation>between 500 and 1000 000</translation>
    </message>
    <message>
        <source>entre 50 et 1000 000</source>
        <translation>between 50 and 1000 000</translation>
    </message>
    <message>
        <source>Ln(Nombre  de désintégrations pour différentes épaisseurs d&apos;Aluminium / N0)</source>
        <translation>Ln(Number  of decays for different thicknesses of Aluminium / N0)</translation>
    </message>
    <message>
        <source>pente calculée par la méthode d&apos;ajustement linéaire (avec 7 points expérimentaux 0-&gt;0,6mm)</source>
        <translation>slope computed by a linear fit (with 7 experimental points 0-&gt;0.6mm)</translation>
    </message>
    <message>
        <source>pente calculée par la méthode de régression linéaire</source>
        <translation>slope computed by linear regression</translation>
    </message>
    <message>
        <source>pente calculée par la méthode d&apos;ajustement linéaire</source>
        <translation>slope computed by a linear fit</translation>
    </message>
    <message>
        <source>Trace Béta + Gamma</source>
        <translation>Plot Beta + Gamma</translation>
    </message>
    <message>
        <source>Trace Béta </source>
        <translation>Plot Beta </translation>
    </message>
    <message>
        <source>Tace Béta seul</source>
        <translation>Plot Beta only</translation>
    </message>
    <message>
        <source>Trace Béta seul</source>
        <translation>Plot Beta only</translation>
    </message>
    <message>
        <source>La mesure </source>
        <translation>The measurement </translation>
    </message>
    <message>
        <source>sans </source>
        <translation>without </translation>
    </message>
    <message>
        <source>épaisseur 0 </source>
        <translation>thickness 0 </translation>
    </message>
    <message>
        <source>doit être </source>
        <translation>must be </translation>
    </message>
    <message>
        <source>faite</source>
        <translation>made</translation>
    </message>
    <message>
        <source>La mesure sans Aluminium épaisseur 0 doit être faite</source>
        <translation>The measurement without Aluminium thickness 0 must be made</translation>
    </message>
    <message>
        <source>Les mesures</source>
        <translation>The measurements</translation>
    </message>
    <message>
        <source>épaisseur 0  et</source>
        <translation>thickness 0  and</translation>
    </message>
    <message>
        <source>épaisseur 3mm</source>
        <translation>thickness 3mm</translation>
    </message>
    <message>
        <source>doivent être </source>
        <translation>must be </translation>
    </message>
    <message>
        <source>faites</source>
        <translation>made</translation>
    </message>
    <message>
        <source>Les mesures sans Aluminium épaisseur 0 et épaisseur 3mm doivent être faites</source>
        <translation>The measurements without Aluminium thickness 0 and thickness 3mm must be made</translation>
    </message>
    <message>
        <source>DoubleClicquer sur</source>
        <translation>DoubleClick on</translation>
    </message>
    <message>
        <source>DoubleClicquer sur </source>
        <translation>DoubleClick on </translation>
    </message>
    <message>
        <source> la valeur de la </source>
        <translation> the value of the </translation>
    </message>
    <message>
        <source>la valeur de la </source>
        <translation>the value of the </translation>
    </message>
    <message>
        <source>moyenne pour </source>
        <translation>mean to </translation>
    </message>
    <message>
        <source>supprimer la mesure</source>
        <translation>delete the reading</translation>
    </message>
    <message>
        <source>DoubleClicquer sur la </source>
        <translation>DoubleClick on the </translation>
    </message>
    <message>
        <source>valeur de la moyenne pour </source>
        <translation>value of the mean to </translation>
    </message>
    <message>
        <source>DoubleClicquer sur la valeur de la moyenne pour supprimer la mesure</source>
        <translation>DoubleClick on the value of the mean to delete the reading</translation>
    </message>
    <message>
        <source>erreur 0</source>
        <translation>error 0</translation>
    </message>
    <message>
        <source>erreur 0.1</source>
        <translation>error 0.1</translation>
    </message>
    <message>
        <source>erreur 0.2</source>
        <translation>error 0.2</translation>
    </message>
    <message>
        <source>erreur 0.3</source>
        <translation>error 0.3</translation>
    </message>
    <message>
        <source>erreur 0.4</source>
        <translation>error 0.4</translation>
    </message>
    <message>
        <source>erreur 0.5</source>
        <translation>error 0.5</translation>
    </message>
    <message>
        <source>erreur 0.6</source>
        <translation>error 0.6</translation>
    </message>
    <message>
        <source>erreur 0.7</source>
        <translation>error 0.7</translation>
    </message>
    <message>
        <source>erreur 0.8</source>
        <translation>error 0.8</translation>
    </message>
    <message>
        <source>erreur 0.9</source>
        <translation>error 0.9</translation>
    </message>
    <message>
        <source>erreur 1</source>
        <translation>error 1</translation>
    </message>
    <message>
        <source>erreur 2</source>
        <translation>error 2</translation>
    </message>
    <message>
        <source>erreur 3</source>
        <translation>error 3</translation>
    </message>
    <message>
        <source>erreur 4.5</source>
        <translation>error 4.5</translation>
    </message>
    <message>
        <source>erreur 6</source>
        <translation>error 6</translation>
    </message>
    <message>
        <source>erreur 8.5</source>
        <translation>error 8.5</translation>
    </message>
    <message>
        <source>erreur 12</source>
        <translation>error 12</translation>
    </message>
    <message>
        <source>Absorption Aluminium</source>
        <translation>Aluminium Absorption</translation>
    </message>
    <message>
        <source>min    moy    max</source>
        <translation>min    mean  max</translation>
    </message>
    <message>
        <source>max   moy    min</source>
        <translation>max   mean  min</translation>
    </message>
    <message>
        <source>temps CPU passé </source>
        <translation>CPU time spent </translation>
    </message>
    <message>
        <source>Nb de séries de mesures := Nb d&apos;étudiants</source>
        <translation>No. of measurement series := No. of students</translation>
    </message>
    <message>
        <source>Nb de séries de mesures = Nb d&apos;étudiants</source>
        <translation>No. of measurement series = No. of students</translation>
    </message>
    <message>
        <source>Durée manip réelle</source>
        <translation>Real experiment time</translation>
    </message>
    <message>
        <source>Temps de calcul</source>
        <translation>Computing time</translation>
    </message>
    <message>
        <source>approximatif</source>
        <translation>approximate</translation>
    </message>
    <message>
        <source>Temps de calcul approximatif</source>
        <translation>Approximate computing time</translation>
    </message>
    <message>
        <source>entre 2 et 10000</source>
        <translation>between 2 and 10000</translation>
    </message>
    <message>
        <source>entre 1 et 100 000</source>
        <translation>between 1 and 100 000</translation>
    </message>
    <message>
        <source>Duree Comptage en minutes</source>
        <translation>Counting time in minutes</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Absorption par le Plomb</source>
        <translation>Absorption by Lead</translation>
    </message>
    <message>
        <source>Ln(Nombre  de désintégrations pour différentes épaisseurs de plomb / N0)</source>
        <translation>Ln(Number  of decays for different thicknesses of lead / N0)</translation>
    </message>
    <message>
        <source>Ln(Nombre  de désintégrations pour différentes épaisseurs de Plomb / N0)</source>
        <translation>Ln(Number  of decays for different thicknesses of Lead / N0)</translation>
    </message>
    <message>
        <source>pente calculée par régression linéaire de Y en X (distance comptée verticalement)</source>
        <translation>slope computed by linear regression of Y on X (distance measured vertically)</translation>
    </message>
    <message>
        <source>pente calculée par régression linéaire de X en Y (distance comptée horizontalement)</source>
        <translation>slope computed by linear regression of X on Y (distance measured horizontally)</translation>
    </message>
    <message>
        <source>Ajustement linéaire y:=ax</source>
        <translation>Linear fit y:=ax</translation>
    </message>
    <message>
        <source>Ajustement linéaire y=ax</source>
        <translation>Linear fit y=ax</translation>
    </message>
    <message>
        <source>Regression linéaire y:=ax+b</source>
        <translation>Linear regression y:=ax+b</translation>
    </message>
    <message>
        <source>Regression linéaire y=ax+b</source>
        <translation>Linear regression y=ax+b</translation>
    </message>
    <message>
        <source>régression</source>
        <translation>regression</translation>
    </message>
    <message>
        <source>Erreur pt0</source>
        <translation>Error pt0</translation>
    </message>
    <message>
        <source>Erreur 5mm</source>
        <translation>Error 5mm</translation>
    </message>
    <message>
        <source>Erreur 10mm</source>
        <translation>Error 10mm</translation>
    </message>
    <message>
        <source>Erreur 15mm</source>
        <translation>Error 15mm</translation>
    </message>
    <message>
        <source>Erreur 20mm</source>
        <translation>Error 20mm</translation>
    </message>
    <message>
        <source>avec 3mm</source>
        <translation>with 3mm</translation>
    </message>
    <message>
        <source>d&apos;Aluminium </source>
        <translation>of Aluminium </translation>
    </message>
    <message>
        <source>faite en </source>
        <translation>made </translation>
    </message>
    <message>
        <source>premier</source>
        <translation>first</translation>
    </message>
    <message>
        <source>et il faut au </source>
        <translation>and at least </translation>
    </message>
    <message>
        <source>moins 2 points</source>
        <translation>2 points needed</translation>
    </message>
    <message>
        <source>La mesure avec 3mm d&apos;Aluminium doit être faite en premier et il faut au moins 2 points</source>
        <translation>The measurement with 3mm of Aluminium must be made first and at least 2 points needed</translation>
    </message>
    <message>
        <source>Influence de la Distance</source>
        <translation>Influence of the Distance</translation>
    </message>
    <message>
        <source>Nombre  de désintégrations en fonction de 1/(distance)^2</source>
        <translation>Number  of decays against 1/(distance)^2</translation>
    </message>
    <message>
        <source>Il faut </source>
        <translation>At </translation>
    </message>
    <message>
        <source>au </source>
        <translation>least </translation>
    </message>
    <message>
        <source>moins </source>
        <translation>two </translation>
    </message>
    <message>
        <source>deux </source>
        <translation>points </translation>
    </message>
    <message>
        <source>points</source>
        <translation>needed</translation>
    </message>
    <message>
        <source>Il faut au moins deux points</source>
        <translation>At least two points needed</translation>
    </message>
    <message>
        <source>Evolution du nombre de noyaux radioactifs en fonction du temps</source>
        <translation>Number of radioactive nuclei against time</translation>
    </message>
    <message>
        <source>Evolution du nombre de noyaux radioactifs en fontion du temps</source>
        <translation>Number of radioactive nuclei against time</translation>
    </message>
    <message>
        <source>Position des noyaux radioactifs</source>
        <translation>Position of the radioactive nuclei</translation>
    </message>
    <message>
        <source>Nombre de noyaux</source>
        <translation>Number of nuclei</translation>
    </message>
    <message>
        <source>Nombre de noyaux de la grille</source>
        <translation>Number of nuclei of the grid</translation>
    </message>
    <message>
        <source>Noyaux présents</source>
        <translation>Nuclei present</translation>
    </message>
    <message>
        <source>nb de noyaux présents</source>
        <translation>nb of nuclei present</translation>
    </message>
    <message>
        <source>Probabilité de désintégration</source>
        <translation>Decay probability</translation>
    </message>
    <message>
        <source>Probabilité de désintégration pendant Δt</source>
        <translation>Decay probability during Δt</translation>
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
        <translation>Duration</translation>
    </message>
    <message>
        <source>Activité en cours</source>
        <translation>Current activity</translation>
    </message>
    <message>
        <source>Activité initiale</source>
        <translation>Initial activity</translation>
    </message>
    <message>
        <source>C&apos;est fini</source>
        <translation>It is over</translation>
    </message>
    <message>
        <source>entre 2 et 100</source>
        <translation>between 2 and 100</translation>
    </message>
    <message>
        <source>entre 1 et 1000</source>
        <translation>between 1 and 1000</translation>
    </message>
    <message>
        <source>entre 10 et 1000</source>
        <translation>between 10 and 1000</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Illustration sonore </source>
        <translation>Sound illustration </translation>
    </message>
    <message>
        <source>Son uniquement</source>
        <translation>Sound only</translation>
    </message>
    <message>
        <source>Division flottante par zéro</source>
        <translation>Floating point division by zero</translation>
    </message>
    <message>
        <source>Opération flottante incorrecte</source>
        <translation>Invalid floating point operation</translation>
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
        <translation>Save the picture…</translation>
    </message>
    <message>
        <source>Exporter les données…</source>
        <translation>Export the data…</translation>
    </message>
    <message>
        <source>Exporter le tableau des mesures…</source>
        <translation>Export the table of measurements…</translation>
    </message>
    <message>
        <source>Enregistrer l&apos;image</source>
        <translation>Save the picture</translation>
    </message>
    <message>
        <source>Exporter les données</source>
        <translation>Export the data</translation>
    </message>
    <message>
        <source>Exporter le tableau des mesures</source>
        <translation>Export the table of measurements</translation>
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
        <translation>Size of the picture:</translation>
    </message>
    <message>
        <source>Taille à l&apos;écran : %1</source>
        <translation>Size on the screen: %1</translation>
    </message>
    <message>
        <source>%1 fois plus grande : %2</source>
        <translation>%1 times larger: %2</translation>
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
        <translation>the picture is too large for the memory</translation>
    </message>
    <message>
        <source>Écart type</source>
        <translation>Standard deviation</translation>
    </message>
    <message>
        <source>Absorption Aluminium : moyenne des moyennes</source>
        <translation>Aluminium Absorption: mean of the means</translation>
    </message>
    <message>
        <source>Absorption Aluminium : ordre des trois moyennes de chaque étudiant</source>
        <translation>Aluminium Absorption: order of each student&apos;s three means</translation>
    </message>
    <message>
        <source>Absorption par l&apos;Aluminium : moyenne et écart type par épaisseur</source>
        <translation>Absorption by Aluminium: mean and standard deviation per thickness</translation>
    </message>
    <message>
        <source>Absorption par le Plomb : moyenne et écart type par épaisseur</source>
        <translation>Absorption by Lead: mean and standard deviation per thickness</translation>
    </message>
    <message>
        <source>Influence de la Distance : moyenne et écart type par distance</source>
        <translation>Influence of the Distance: mean and standard deviation per distance</translation>
    </message>
    <message>
        <source>Fraction des étudiants</source>
        <translation>Fraction of the students</translation>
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
        <translation>Order (min &lt; mean &lt; max)</translation>
    </message>
    <message>
        <source>Épaisseur (mm)</source>
        <translation>Thickness (mm)</translation>
    </message>
    <message>
        <source> j</source>
        <translation> d</translation>
    </message>
    <message>
        <source> an</source>
        <translation> yr</translation>
    </message>
    <message>
        <source>.      Durée de comptage = </source>
        <translation>.      Counting time = </translation>
    </message>
    <message>
        <source>.      Nombre de mesures = </source>
        <translation>.      Number of measurements = </translation>
    </message>
    <message>
        <source>.      Moyennes Ect </source>
        <translation>.      Means SD </translation>
    </message>
    <message>
        <source>D&apos;une façon très générale un corps radioactif qui se désintègre émet :</source>
        <translation>Quite generally, a radioactive body that decays emits:</translation>
    </message>
    <message>
        <source>des vitesses de 15000 à 20000 km.s-1.</source>
        <translation>speeds of 15000 to 20000 km.s-1.</translation>
    </message>
    <message>
        <source> vont de 100000 à 200000 km.s-1.</source>
        <translation> range from 100000 to 200000 km.s-1.</translation>
    </message>
    <message>
        <source>longueur d&apos;onde (doncde très forte énergie) ; leur vitesse est celle de la lumière.</source>
        <translation>wavelength (so of very high energy); their speed is that of light.</translation>
    </message>
    <message>
        <source>&quot; électron de conversion &quot;) de 625 keV, issu du cortège électronique de l&apos;atome.</source>
        <translation>&quot;conversion electron&quot;) of 625 keV, from the atom&apos;s electron shells.</translation>
    </message>
    <message>
        <source> ( 845 = 1000 x 0.93x10/11), soit : </source>
        <translation> ( 845 = 1000 x 0.93x10/11), that is: </translation>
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
        <translation>Nuclei present N(t)</translation>
    </message>
    <message>
        <source>césium 137  →  compteur Geiger</source>
        <translation>caesium 137  →  Geiger counter</translation>
    </message>
    <message>
        <source>Abscisse</source>
        <translation>Abscissa</translation>
    </message>
    <message>
        <source>Ordonnée</source>
        <translation>Ordinate</translation>
    </message>
    <message>
        <source>Nombre de désintégrations</source>
        <translation>Number of decays</translation>
    </message>
    <message>
        <source>Nombre de mesures</source>
        <translation>Number of measurements</translation>
    </message>
    <message>
        <source>Nombre de mesures attendu</source>
        <translation>Expected number of measurements</translation>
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
        <translation>Class start (ms)</translation>
    </message>
    <message>
        <source>Ln(nombre)</source>
        <translation>Ln(number)</translation>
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
        <source>Compteur réel : %1</source>
        <translation>Real counter: %1</translation>
    </message>
    <message>
        <source>Simulation (césium 137)</source>
        <translation>Simulation (caesium-137)</translation>
    </message>
    <message>
        <source>Impulsions sur adaptateur série</source>
        <translation>Pulses on a serial adapter</translation>
    </message>
    <message>
        <source>Carte son</source>
        <translation>Sound card</translation>
    </message>
    <message>
        <source>entrée par défaut</source>
        <translation>default input</translation>
    </message>
    <message>
        <source>Le taux d&apos;impulsions dépasse ce que le compteur résout : des impulsions sont perdues.</source>
        <translation>The pulse rate is beyond what the counter can resolve: pulses are lost.</translation>
    </message>
    <message>
        <source>Le compteur %1 ne donne que des comptages par seconde : il ne mesure pas les intervalles entre impulsions.</source>
        <translation>The counter %1 gives counts per second only: it cannot measure the intervals between pulses.</translation>
    </message>
    <message>
        <source>Un intervalle de %1 µs dépasse ce que l&apos;histogramme tient (%2 µs) : rapprochez la source du compteur.</source>
        <translation>An interval of %1 µs is longer than the histogram holds (%2 µs): bring the source closer to the counter.</translation>
    </message>
    <message>
        <source>Aucun compteur au port %1 : il ne s&apos;ouvre pas.</source>
        <translation>No counter at the port %1: it does not open.</translation>
    </message>
    <message>
        <source>Le port %1 refuse la vitesse demandée.</source>
        <translation>The port %1 refuses the speed asked for.</translation>
    </message>
    <message>
        <source>Le compteur du port %1 ne reçoit plus : le câble est-il débranché ?</source>
        <translation>The counter at the port %1 no longer receives: is the cable unplugged?</translation>
    </message>
    <message>
        <source>Le compteur du port %1 a disparu : le câble est-il débranché ?</source>
        <translation>The counter at the port %1 has gone: is the cable unplugged?</translation>
    </message>
    <message>
        <source>Le compteur du port %1 ne donne plus rien depuis 5 s.</source>
        <translation>The counter at the port %1 has sent nothing for 5 s.</translation>
    </message>
    <message>
        <source>Aucun compteur ne répond au port %1.</source>
        <translation>No counter answers at the port %1.</translation>
    </message>
    <message>
        <source>L&apos;appareil du port %1 ne répond pas comme un compteur GMC.</source>
        <translation>The device at the port %1 does not answer as a GMC counter does.</translation>
    </message>
    <message>
        <source>Le compteur du port %1 envoie une trame invalide (bits réservés).</source>
        <translation>The counter at the port %1 sends an invalid frame (reserved bits set).</translation>
    </message>
    <message>
        <source>L&apos;appareil du port %1 ne répond pas comme un compteur Rad Pro.</source>
        <translation>The device at the port %1 does not answer as a Rad Pro counter does.</translation>
    </message>
    <message>
        <source>Le compteur du port %1 donne une réponse invalide au lieu du nombre d&apos;impulsions.</source>
        <translation>The counter at the port %1 gives an invalid answer instead of its pulse count.</translation>
    </message>
    <message>
        <source>%1 : il manque le compteur (simulation, gmc:PORT, radpro:PORT, impulsions:PORT ou audio[:SOURCE])</source>
        <translation>%1: the counter is missing (simulation, gmc:PORT, radpro:PORT, impulsions:PORT or audio[:SOURCE])</translation>
    </message>
    <message>
        <source>--compteur : compteur inconnu « %1 » (simulation, gmc:PORT, radpro:PORT, impulsions:PORT ou audio[:SOURCE])</source>
        <translation>--counter: unknown counter “%1” (simulation, gmc:PORT, radpro:PORT, impulsions:PORT or audio[:SOURCE])</translation>
    </message>
    <message>
        <source>Source des comptages</source>
        <translation>Count source</translation>
    </message>
    <message>
        <source>Compteur réel…</source>
        <translation>Real counter…</translation>
    </message>
    <message>
        <source>Compteur réel</source>
        <translation>Real counter</translation>
    </message>
    <message>
        <source>Tester</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Seconde %1 : %2 coups</source>
        <translation>Second %1: %2 counts</translation>
    </message>
    <message>
        <source>La carte son (%1) ne peut pas enregistrer : pas de serveur de son, ou pas d&apos;entrée.</source>
        <translation>The sound card (%1) cannot record: no sound server, or no input.</translation>
    </message>
    <message>
        <source>La carte son (%1) n&apos;enregistre plus.</source>
        <translation>The sound card (%1) no longer records.</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>positive</translation>
    </message>
    <message>
        <source>négative</source>
        <translation>negative</translation>
    </message>
    <message>
        <source>Signal des 50 dernières ms</source>
        <translation>Signal of the last 50 ms</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Seuil</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>Seuil (fraction de la pleine échelle)</source>
        <translation>Threshold (fraction of full scale)</translation>
    </message>
    <message>
        <source>Polarité des clics</source>
        <translation>Polarity of the clicks</translation>
    </message>
    <message>
        <source>Temps mort après un clic</source>
        <translation>Dead time after a click</translation>
    </message>
</context>
</TS>

-- Rows of a user database the program made before a zone's first period read the birthplace's own
-- mean time: charts 1 to 7 were entered through its new-chart and horary forms (Albert Einstein, Ulm
-- 14-03-1879 11:30; Friedrich Nietzsche, Lützen 15-10-1844 10:00; Wilhelm von Preußen, Berlin 27-01-1859
-- 15:00; Franklin Roosevelt, Hyde Park NY 30-01-1882 20:45; a Berliner of 1950; a horary chart of London
-- 30-06-1646 14:00; a horary chart with the typed offset -05:00). Rows 8 to 11 were added beside them:
-- a natal chart in a folder with a PIN, one written by the import tool (its creation time the column's
-- default), a secondary progression whose moment falls in Berlin's mean time and a horary chart
-- whose offset "+00:53" was typed where the form offered Berlin's +00:53:28.
INSERT INTO Mappen VALUES(1,'Historisch',NULL,NULL,0,NULL);
INSERT INTO Mappen VALUES(2,'Vergrendeld',NULL,'pbkdf2$600000$c2FsdA==$aGFzaA==',0,NULL);
INSERT INTO Personen VALUES(1,'Albert',NULL,'Einstein',NULL,'2026-12-31T21:12:02.4898902Z',1,0);
INSERT INTO Personen VALUES(2,'Friedrich',NULL,'Nietzsche',NULL,'2026-12-31T21:13:09.5452281Z',1,0);
INSERT INTO Personen VALUES(3,'Wilhelm',NULL,'von Preußen',NULL,'2026-12-31T21:13:38.5910003Z',1,0);
INSERT INTO Personen VALUES(4,'Franklin',NULL,'Roosevelt',NULL,'2026-12-31T21:14:04.2911729Z',1,0);
INSERT INTO Personen VALUES(5,'Moderne',NULL,'Berliner',NULL,'2026-12-31T21:14:23.9295833Z',1,0);
INSERT INTO Personen VALUES(6,'Verborgen',NULL,'Persoon',NULL,'2026-12-31T21:20:00.0000000Z',2,0);
INSERT INTO Personen VALUES(7,'Geïmporteerde',NULL,'Persoon',NULL,'2026-12-31 21:18:16',1,0);
INSERT INTO Horoscopen VALUES(1,1,'Geboortekaart','Natal','1879-03-14T11:29:32.0000000+00:53','Europe/Berlin',48.398409999999998376,9.9915500000000001534,0.0,'Ulm, Germany',0,0,0.0,'',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,'2026-12-31T21:12:02.4899046Z',NULL);
INSERT INTO Horoscopen VALUES(2,2,'Geboortekaart','Natal','1844-10-15T09:59:32.0000000+00:53','Europe/Berlin',51.256709999999998219,12.141640000000000654,0.0,'Lützen, Germany',0,0,0.0,'',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,'2026-12-31T21:13:09.5452297Z',NULL);
INSERT INTO Horoscopen VALUES(3,3,'Geboortekaart','Natal','1859-01-27T14:59:32.0000000+00:53','Europe/Berlin',52.524369999999997562,13.410529999999999617,0.0,'Berlin, Germany',0,0,0.0,'',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,'2026-12-31T21:13:38.5910025Z',NULL);
INSERT INTO Horoscopen VALUES(4,4,'Geboortekaart','Natal','1882-01-30T20:45:02.0000000-04:56','America/New_York',41.784820000000003404,-73.93318999999999619,0.0,'Hyde Park, United States',0,0,0.0,'',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,'2026-12-31T21:14:04.2911749Z',NULL);
INSERT INTO Horoscopen VALUES(5,5,'Geboortekaart','Natal','1950-01-15T12:00:00.0000000+01:00','Europe/Berlin',52.524369999999997562,13.410529999999999617,0.0,'Berlin, Germany',0,0,0.0,'',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,'2026-12-31T21:14:23.9295852Z',NULL);
INSERT INTO Horoscopen VALUES(6,5,'Horary','Horary: Shall the Presbytery stand?','1646-06-30T14:00:15.0000000-00:01','Europe/London',51.508530000000000369,-0.12573999999999999066,0.0,'London, United Kingdom',0,0,0.0,'','Shall the Presbytery stand?',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,'2026-12-31T21:15:22.6857489Z',NULL);
INSERT INTO Horoscopen VALUES(7,4,'Horary','Horary: Typed offset','1880-05-01T12:00:00.0000000-05:00','America/New_York',39.791229999999998766,-74.929050000000003706,0.0,'Berlin, United States',0,0,0.0,'','Typed offset',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,'2026-12-31T21:17:36.6846473Z',NULL);
INSERT INTO Horoscopen VALUES(8,6,'Geboortekaart','Natal','1885-01-01T07:59:32.0000000+00:53','Europe/Berlin',53.550730000000001497,9.9930199999999995696,0.0,'Hamburg, Germany',0,0,0.0,'',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,'2026-12-31T21:20:01.0000000Z',NULL);
INSERT INTO Horoscopen VALUES(9,7,'Geboortekaart','Radix','1880-06-01T11:59:32.0000000+00:53','Europe/Berlin',50.933329999999997993,6.9500000000000001776,0.0,'Köln, Germany',0,0,0.0,'',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,'2026-12-31 21:18:16',NULL);
INSERT INTO Horoscopen VALUES(10,1,'SecundaireProgressie','Sec. direction 1880','1879-03-15T11:29:32.0000000+00:53','Europe/Berlin',48.398409999999998376,9.9915500000000001534,0.0,'Ulm, Germany',0,0,1.0,'',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,'2026-12-31T21:21:00.0000000Z',NULL);
INSERT INTO Horoscopen VALUES(11,5,'Horary','Horary: Typed Berlin offset','1880-05-01T12:00:00.0000000+00:53','Europe/Berlin',51.339619999999996736,12.371290000000000120,0.0,'Leipzig, Germany',0,0,0.0,'','Typed Berlin offset',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,'2026-12-31T21:22:00.0000000Z',NULL);

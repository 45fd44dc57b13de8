-- A small, coherent data set for the central server, used by the tests and the demo.
--
-- Contractor "Bouwbedrijf Test" logs on with calculatie@bouwbedrijf-test.nl and the password
--   Bou"w#@2024!
-- (with a double quote and the sequence #@, so that quoting and escaping faults show), both in
-- the program's own accounts and in the address service. It rates subcontractors with a score;
-- a second contractor rates with its own criteria.
-- Subcontractors: S1001 and S1003 are registered, S1002's registration has expired.
-- Tests that write make rows of their own with unique values and remove them.

SET NAMES utf8mb4;

INSERT INTO `pellasto_contractors` (`contractor_keyno`, `account_email`, `account_password`) VALUES
  (1, 'calculatie@bouwbedrijf-test.nl', 'Bou"w#@2024!'),
  (2, 'inkoop@aannemer-twee.nl', 'tweede-wachtwoord');

INSERT INTO `pellasto_projects`
  (`project_keyno`, `contractor_keyno`, `project_name`, `project_directory`, `date`, `projectdays`) VALUES
  (1, 1, 'Villa Zonnehoek', '''', '2026-3-5', 28);

INSERT INTO `pellasto_documents`
  (`document_key`, `project_key`, `contractor_id`, `documents`, `downloaded`) VALUES
  (1, 1, 1, '101-102', '2013-04-05 10:12:00'),
  (2, 1, 1, '103', NULL);

INSERT INTO `morvane_aannemers`
  (`contractor_id`, `keyveld`, `contact_email`, `wachtwoord`, `type_criteria`, `criteria`) VALUES
  ('A1001', 'KA1001', 'calculatie@bouwbedrijf-test.nl', 'Bou"w#@2024!', '0', NULL),
  ('A1002', 'KA1002', 'inkoop@aannemer-twee.nl', 'tweede-wachtwoord', '1',
   'betrouwbaar\nop tijd\nnette afwerking');

INSERT INTO `morvane_plaatsen` (`plaats`, `gemeente`, `location_lat`, `location_lng`) VALUES
  ('Amsterdam', 'Amsterdam', '52.3676', '4.9041'),
  ('Utrecht', 'Utrecht', '52.0907', '5.1214'),
  ('Zwolle', 'Zwolle', '52.5168', '6.0830'),
  ('''s-Hertogenbosch', '''s-Hertogenbosch', '51,6978', '5,3037'),
  ('Rosmalen', '''s-Hertogenbosch', '51.7167', '5.3653');

INSERT INTO `morvane_profession_codes` (`morvane_profession_code`, `morvane_profession`) VALUES
  ('01000000', 'Grondwerk'),
  ('02000000', 'Metselwerk'),
  ('03000000', 'Timmerwerk'),
  ('04000000', 'Schilderwerk');

INSERT INTO `morvane_activiteiten` (`morvane_profession_code`, `morvane_profession`) VALUES
  ('01000000', 'Grondwerk'),
  ('02000000', 'Metselwerk'),
  ('03000000', 'Timmerwerk'),
  ('04000000', 'Schilderwerk');

INSERT INTO `morvane_onderaannemers`
  (`subcontractor_id`, `keyveld`, `onderaannemer`, `location_adr1`, `location_zip`,
   `location_city`, `location_country_code`, `location_lat`, `location_lng`, `mail_adr1`,
   `mail_zip`, `mail_city`, `mail_country_code`, `contact_phone`, `contact_email`, `website`,
   `registration_expires`, `contractor_id`, `omzet`, `aantal_personeelsleden`) VALUES
  ('S1001', 'KS1001', 'Metselbedrijf De Vries', 'Kanaalweg 12', '3526 KL', 'Utrecht', 'NL',
   52.0907, 5.1214, 'Postbus 100', '3500 AC', 'Utrecht', 'NL', '030-1234567',
   'info@devries-metselwerk.nl', 'www.devries-metselwerk.nl', '2099-12-31 23:59:59', 'A1001',
   2500000, 25),
  ('S1002', 'KS1002', 'Timmerbedrijf Jansen & Zn', 'Dorpsstraat 3', '8011 AB', 'Zwolle', 'NL',
   52.5168, 6.0830, 'Dorpsstraat 3', '8011 AB', 'Zwolle', 'NL', '038-7654321',
   'jansen@timmerbedrijf-jansen.nl', '', '2015-01-31 00:00:00', 'A1001', 400000, 4),
  ('S1003', 'KS1003', 'Schildersbedrijf O''Neill', 'Kade 7', '1013 AA', 'Amsterdam', 'NL',
   52.3676, 4.9041, 'Kade 7', '1013 AA', 'Amsterdam', 'NL', '020-5550000',
   'planning@oneill-schilders.nl', 'www.oneill-schilders.nl', '2099-12-31 23:59:59', NULL,
   NULL, NULL);

INSERT INTO `morvane_subcontractor_profession_code` (`subcontractor_id`, `morvane_profession_code`) VALUES
  ('S1001', '01000000'),
  ('S1001', '02000000'),
  ('S1002', '03000000'),
  ('S1003', '04000000');

INSERT INTO `morvane_subcontractor_sites` (`subcontractor_id`, `site`) VALUES
  ('S1001', 'Utrecht'),
  ('S1002', 'ALL'),
  ('S1003', 'Amsterdam');

INSERT INTO `morvane_tags` (`tag_id`, `tag`) VALUES
  ('T1', 'gevels'),
  ('T2', 'kozijnen'),
  ('T3', 'restauratie');

INSERT INTO `morvane_subcontractor_tags` (`subcontractor_id`, `tag_id`) VALUES
  ('S1001', 'T1'),
  ('S1001', 'T3'),
  ('S1002', 'T2');

INSERT INTO `morvane_certificaten` (`keyveld`, `naam`) VALUES
  ('C1', 'VCA'),
  ('C2', 'ISO 9001');

INSERT INTO `morvane_subcontractor_certificates` (`subcontractor_id`, `cert_keyveld`) VALUES
  ('S1001', 'C1'),
  ('S1001', 'C2'),
  ('S1003', 'C1');

INSERT INTO `morvane_subcontractor_ratings_by_contractors`
  (`subcontractor_id`, `contractor_id`, `rating_int`, `rating_text`) VALUES
  ('S1001', 'A1001', 8, NULL),
  ('S1001', 'A1002', NULL, 'betrouwbaar');

INSERT INTO `morvane_contractor_subcontractor` (`subcontractor_id`, `contractor_id`) VALUES
  ('S1001', 'A1001');

INSERT INTO `morvane_personeelgegevens`
  (`person_id`, `oa_keyveld`, `aan_keyveld`, `contact_person`, `showing`, `origin`,
   `contractor_id`, `subcontractor_id`, `name`, `function`, `telephone`, `email`) VALUES
  ('P0000S1001', 'KS1001', '', '1', 'show', 'oa', NULL, 'S1001', 'Piet de Vries',
   'directeur', '06-11111111', 'piet@devries-metselwerk.nl'),
  ('P0001S1001', 'KS1001', '', '0', 'show', 'oa', NULL, 'S1001', 'Anna Bakker',
   'werkvoorbereider', '06-22222222', 'anna@devries-metselwerk.nl'),
  ('QZ7K2M9XA1', '', '', '0', 'show', 'aan', 'A1001', 'S1001', 'Kees Smit', 'uitvoerder',
   '06-33333333', 'kees.smit@example.nl');

INSERT INTO `morvane_personeelmemos` (`person_id`, `contractor_id`, `subcontractor_id`, `memo`) VALUES
  (NULL, 'A1001', 'S1001', 'Goede ervaringen bij het project Zonnehoek.'),
  ('P0001S1001', 'A1001', 'S1001', 'Bellen na 10 uur.');

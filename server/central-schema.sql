-- Tables of the central server (MariaDB / MySQL), loaded into the database `pellasto`.
--
-- Two families: the program's own tables (`pellasto_*`: contractor accounts, registered
-- projects, download records) and the tables of the Morvane address service (`morvane_*`:
-- subcontractors, professions, places and what each contractor keeps about them).
--
-- Ids of the address service are codes the service hands out; the program compares them as
-- text, so they are VARCHAR. Keys the server hands out on insert (a row sent with 0 or without
-- its key) are INT AUTO_INCREMENT. Passwords compare case-sensitively (binary collation).

SET NAMES utf8mb4;

-- ---------------------------------------------------------------------------------------
-- The program's own tables
-- ---------------------------------------------------------------------------------------

-- Accounts of the program's users: e-mail address and password, and the contractor number
-- that new projects are registered under.
CREATE TABLE IF NOT EXISTS `pellasto_contractors` (
  `contractor_keyno` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `account_email` VARCHAR(255) NOT NULL DEFAULT '',
  `account_password` VARCHAR(255) COLLATE utf8mb4_bin NOT NULL DEFAULT '',
  KEY `account_email` (`account_email`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Registered projects: one row per project created by a contractor, with the number of days
-- the project stays on the server (28 or 56). The project's number is handed out here.
CREATE TABLE IF NOT EXISTS `pellasto_projects` (
  `project_keyno` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `contractor_keyno` INT NOT NULL,
  `project_name` VARCHAR(255) NOT NULL DEFAULT '',
  `project_directory` VARCHAR(255) NOT NULL DEFAULT '',
  `date` DATE NULL,
  `projectdays` INT NULL,
  KEY `contractor_project` (`contractor_keyno`, `project_name`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Download records: one row per e-mail sent with attachments on the portal; the web portal
-- fills `downloaded` when the receiver fetches them.
CREATE TABLE IF NOT EXISTS `pellasto_documents` (
  `document_key` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `project_key` INT NOT NULL,
  `contractor_id` INT NOT NULL,
  `documents` TEXT NOT NULL,
  `downloaded` DATETIME NULL,
  KEY `project_contractor` (`project_key`, `contractor_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- ---------------------------------------------------------------------------------------
-- The Morvane address service
-- ---------------------------------------------------------------------------------------

-- Contractor accounts of the address service: contact e-mail address and password, the
-- service's key field, and how the contractor rates subcontractors (`type_criteria` "0":
-- with a score; otherwise by ticking its own criteria, one per line of `criteria`).
CREATE TABLE IF NOT EXISTS `morvane_aannemers` (
  `contractor_id` VARCHAR(20) NOT NULL PRIMARY KEY,
  `keyveld` VARCHAR(20) NOT NULL DEFAULT '',
  `contact_email` VARCHAR(255) NOT NULL DEFAULT '',
  `wachtwoord` VARCHAR(255) COLLATE utf8mb4_bin NOT NULL DEFAULT '',
  `type_criteria` VARCHAR(10) NOT NULL DEFAULT '0',
  `criteria` TEXT NULL,
  KEY `contact_email` (`contact_email`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Subcontractors of the service: company data, position in degrees (the radius search
-- computes with it), end of the registration, turnover and staff count. `contractor_id` is
-- the contractor the turnover and staff-count search compares with.
CREATE TABLE IF NOT EXISTS `morvane_onderaannemers` (
  `subcontractor_id` VARCHAR(20) NOT NULL PRIMARY KEY,
  `keyveld` VARCHAR(20) NOT NULL DEFAULT '',
  `onderaannemer` VARCHAR(255) NOT NULL DEFAULT '',
  `location_adr1` VARCHAR(255) NOT NULL DEFAULT '',
  `location_zip` VARCHAR(20) NOT NULL DEFAULT '',
  `location_city` VARCHAR(100) NOT NULL DEFAULT '',
  `location_country_code` VARCHAR(2) NOT NULL DEFAULT 'NL',
  `location_lat` DOUBLE NULL,
  `location_lng` DOUBLE NULL,
  `mail_adr1` VARCHAR(255) NOT NULL DEFAULT '',
  `mail_zip` VARCHAR(20) NOT NULL DEFAULT '',
  `mail_city` VARCHAR(100) NOT NULL DEFAULT '',
  `mail_country_code` VARCHAR(2) NOT NULL DEFAULT 'NL',
  `contact_phone` VARCHAR(50) NOT NULL DEFAULT '',
  `contact_email` VARCHAR(255) NOT NULL DEFAULT '',
  `website` VARCHAR(255) NOT NULL DEFAULT '',
  `registration_expires` DATETIME NULL,
  `contractor_id` VARCHAR(20) NULL,
  `omzet` BIGINT NULL,
  `aantal_personeelsleden` INT NULL,
  KEY `onderaannemer` (`onderaannemer`),
  KEY `location_city` (`location_city`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Professions (activities): 8-character code and name.
CREATE TABLE IF NOT EXISTS `morvane_profession_codes` (
  `morvane_profession_code` VARCHAR(8) NOT NULL PRIMARY KEY,
  `morvane_profession` VARCHAR(255) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- The profession list offered when an activity is picked (same codes and names).
CREATE TABLE IF NOT EXISTS `morvane_activiteiten` (
  `morvane_profession_code` VARCHAR(8) NOT NULL PRIMARY KEY,
  `morvane_profession` VARCHAR(255) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Professions of each subcontractor.
CREATE TABLE IF NOT EXISTS `morvane_subcontractor_profession_code` (
  `subcontractor_id` VARCHAR(20) NOT NULL,
  `morvane_profession_code` VARCHAR(8) NOT NULL,
  PRIMARY KEY (`subcontractor_id`, `morvane_profession_code`),
  KEY `morvane_profession_code` (`morvane_profession_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Places with their municipality and coordinates. The coordinates are read as text and may
-- be written with a decimal comma.
CREATE TABLE IF NOT EXISTS `morvane_plaatsen` (
  `plaats` VARCHAR(100) NOT NULL,
  `gemeente` VARCHAR(100) NOT NULL DEFAULT '',
  `location_lat` VARCHAR(20) NOT NULL DEFAULT '',
  `location_lng` VARCHAR(20) NOT NULL DEFAULT '',
  KEY `plaats` (`plaats`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Where each subcontractor works; the site "ALL" means everywhere.
CREATE TABLE IF NOT EXISTS `morvane_subcontractor_sites` (
  `subcontractor_id` VARCHAR(20) NOT NULL,
  `site` VARCHAR(100) NOT NULL,
  PRIMARY KEY (`subcontractor_id`, `site`),
  KEY `site` (`site`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Search terms.
CREATE TABLE IF NOT EXISTS `morvane_tags` (
  `tag_id` VARCHAR(20) NOT NULL PRIMARY KEY,
  `tag` VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Search terms of each subcontractor.
CREATE TABLE IF NOT EXISTS `morvane_subcontractor_tags` (
  `subcontractor_id` VARCHAR(20) NOT NULL,
  `tag_id` VARCHAR(20) NOT NULL,
  PRIMARY KEY (`subcontractor_id`, `tag_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Certificates and their codes.
CREATE TABLE IF NOT EXISTS `morvane_certificaten` (
  `keyveld` VARCHAR(20) NOT NULL PRIMARY KEY,
  `naam` VARCHAR(255) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Certificates of each subcontractor.
CREATE TABLE IF NOT EXISTS `morvane_subcontractor_certificates` (
  `subcontractor_id` VARCHAR(20) NOT NULL,
  `cert_keyveld` VARCHAR(20) NOT NULL,
  PRIMARY KEY (`subcontractor_id`, `cert_keyveld`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- A contractor's rating of a subcontractor: a score 0 to 10 in `rating_int`, or one ticked
-- criterion per row in `rating_text`.
CREATE TABLE IF NOT EXISTS `morvane_subcontractor_ratings_by_contractors` (
  `subcontractor_id` VARCHAR(20) NOT NULL,
  `contractor_id` VARCHAR(20) NOT NULL,
  `rating_int` INT NULL,
  `rating_text` VARCHAR(255) NULL,
  KEY `pair` (`subcontractor_id`, `contractor_id`),
  KEY `contractor_id` (`contractor_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- The subcontractors a contractor counts among its own.
CREATE TABLE IF NOT EXISTS `morvane_contractor_subcontractor` (
  `subcontractor_id` VARCHAR(20) NOT NULL,
  `contractor_id` VARCHAR(20) NOT NULL,
  KEY `pair` (`subcontractor_id`, `contractor_id`),
  KEY `contractor_id` (`contractor_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Staff of the subcontractors: members the subcontractor entered itself (`contractor_id`
-- NULL) and members a contractor added (that contractor's id). `contact_person` "1" marks
-- the contact; `person_id` is a 10-character code made by whoever adds the member.
CREATE TABLE IF NOT EXISTS `morvane_personeelgegevens` (
  `person_id` VARCHAR(20) NOT NULL PRIMARY KEY,
  `oa_keyveld` VARCHAR(20) NOT NULL DEFAULT '',
  `aan_keyveld` VARCHAR(20) NOT NULL DEFAULT '',
  `contact_person` VARCHAR(1) NOT NULL DEFAULT '0',
  `showing` VARCHAR(10) NOT NULL DEFAULT 'show',
  `origin` VARCHAR(10) NOT NULL DEFAULT '',
  `contractor_id` VARCHAR(20) NULL,
  `subcontractor_id` VARCHAR(20) NOT NULL,
  `name` VARCHAR(255) NOT NULL DEFAULT '',
  `function` VARCHAR(255) NOT NULL DEFAULT '',
  `telephone` VARCHAR(50) NOT NULL DEFAULT '',
  `email` VARCHAR(255) NOT NULL DEFAULT '',
  KEY `subcontractor_contractor` (`subcontractor_id`, `contractor_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- A contractor's memos on a subcontractor: per staff member, and the company memo of the
-- pair in the row whose `person_id` is NULL.
CREATE TABLE IF NOT EXISTS `morvane_personeelmemos` (
  `person_id` VARCHAR(20) NULL,
  `contractor_id` VARCHAR(20) NOT NULL,
  `subcontractor_id` VARCHAR(20) NOT NULL,
  `memo` TEXT NULL,
  KEY `subcontractor_contractor` (`subcontractor_id`, `contractor_id`),
  KEY `person_id` (`person_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

#!/usr/bin/env bash
# Starts and stops the services the tests and the demo use, all on 127.0.0.1, with their
# data in a temporary folder:
#   MariaDB (the central server), FTP (update server and portal upload), SMTP (keeps what it
#   receives), POP3, and the portal's HTTP upload stand-in.
# Usage: server/services.sh start|stop|env
# "start" writes $PELLASTO_SERVICES_DIR/env.sh with the PELLASTO_* variables; source it.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
dir="${PELLASTO_SERVICES_DIR:-/tmp/pellasto-services}"
py=/usr/bin/python3

free_port() {
  "$py" - <<'PY'
import socket
s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()
PY
}

wait_port() {  # port, seconds
  local port=$1 t=$(( $2 * 10 ))
  while (( t-- > 0 )); do
    if "$py" -c "import socket,sys; s=socket.socket(); s.settimeout(0.2); sys.exit(s.connect_ex(('127.0.0.1',$port)))" 2>/dev/null; then
      return 0
    fi
    sleep 0.1
  done
  return 1
}

stop_pid() {  # pidfile
  local f=$1
  [[ -f $f ]] || return 0
  local pid; pid=$(cat "$f" 2>/dev/null || true)
  if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
  fi
  rm -f "$f"
}

start() {
  stop || true
  rm -rf "$dir"
  mkdir -p "$dir"/{mariadb,ftp,maildir,pop3,upload,log}
  local env="$dir/env.sh"
  : > "$env"

  # --- MariaDB: the central server -----------------------------------------------------
  local dbport; dbport=$(free_port)
  mariadb-install-db --no-defaults --datadir="$dir/mariadb" --user=root \
    --auth-root-authentication-method=socket --skip-test-db --innodb-log-file-size=8M \
    > "$dir/log/mariadb-install.log" 2>&1
  mariadbd --no-defaults --datadir="$dir/mariadb" --socket="$dir/mysqld.sock" \
    --pid-file="$dir/mariadb.pid" --port="$dbport" --bind-address=127.0.0.1 \
    --skip-name-resolve --user=root --innodb-log-file-size=8M \
    --character-set-server=utf8mb4 --collation-server=utf8mb4_unicode_ci \
    > "$dir/log/mariadb.log" 2>&1 &
  echo $! > "$dir/mariadb.run.pid"
  for _ in $(seq 1 100); do
    mariadb-admin --no-defaults --socket="$dir/mysqld.sock" ping >/dev/null 2>&1 && break
    sleep 0.1
  done
  mariadb-admin --no-defaults --socket="$dir/mysqld.sock" ping >/dev/null
  local sql="mariadb --no-defaults --socket=$dir/mysqld.sock -uroot"
  $sql <<SQL
CREATE DATABASE pellasto CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci;
CREATE USER 'pellasto'@'127.0.0.1' IDENTIFIED BY 'pellasto-test';
CREATE USER 'pellasto'@'localhost' IDENTIFIED BY 'pellasto-test';
GRANT ALL PRIVILEGES ON \`pellasto%\`.* TO 'pellasto'@'127.0.0.1';
GRANT ALL PRIVILEGES ON \`pellasto%\`.* TO 'pellasto'@'localhost';
FLUSH PRIVILEGES;
SQL
  [[ -f $here/central-schema.sql ]] && $sql pellasto < "$here/central-schema.sql"
  [[ -f $here/test-data.sql ]] && $sql pellasto < "$here/test-data.sql"
  cat >> "$env" <<E
export PELLASTO_CENTRAL_HOST=127.0.0.1
export PELLASTO_CENTRAL_PORT=$dbport
export PELLASTO_CENTRAL_DB=pellasto
export PELLASTO_CENTRAL_USER=pellasto
export PELLASTO_CENTRAL_PASSWORD=pellasto-test
export PELLASTO_CENTRAL_SOCKET=$dir/mysqld.sock
E

  # --- FTP: update server and portal upload ---------------------------------------------
  local ftpport pasv; ftpport=$(free_port); pasv=$(( 40000 + RANDOM % 20000 ))
  (cd "$dir/ftp" && exec "$py" -m pyftpdlib -i 127.0.0.1 -p "$ftpport" -w -d "$dir/ftp" \
      -u pellasto -P ftp-test -r "$pasv-$((pasv + 50))" > "$dir/log/ftp.log" 2>&1) &
  echo $! > "$dir/ftp.run.pid"
  wait_port "$ftpport" 10
  cat >> "$env" <<E
export PELLASTO_UPDATE_FTP_HOST=127.0.0.1
export PELLASTO_UPDATE_FTP_PORT=$ftpport
export PELLASTO_UPDATE_FTP_USER=pellasto
export PELLASTO_UPDATE_FTP_PASSWORD=ftp-test
export PELLASTO_TEST_FTP_ROOT=$dir/ftp
E

  # --- SMTP, POP3 and the portal's HTTP upload: our own small Python servers -------------
  local smtpport smtptls pop3port httpport
  smtpport=$(free_port); smtptls=$(free_port); pop3port=$(free_port); httpport=$(free_port)
  if [[ -f $here/smtp_server.py ]]; then
    "$py" "$here/smtp_server.py" --host 127.0.0.1 --port "$smtpport" --tls-port "$smtptls" \
      --maildir "$dir/maildir" --certdir "$dir" --user smtpuser --password smtp-test \
      > "$dir/log/smtp.log" 2>&1 &
  else
    "$py" -m aiosmtpd -n -l "127.0.0.1:$smtpport" -c aiosmtpd.handlers.Mailbox "$dir/maildir" \
      > "$dir/log/smtp.log" 2>&1 &
  fi
  echo $! > "$dir/smtp.run.pid"
  wait_port "$smtpport" 15
  cat >> "$env" <<E
export PELLASTO_TEST_SMTP_HOST=127.0.0.1
export PELLASTO_TEST_SMTP_PORT=$smtpport
export PELLASTO_TEST_SMTP_TLS_PORT=$smtptls
export PELLASTO_TEST_SMTP_USER=smtpuser
export PELLASTO_TEST_SMTP_PASSWORD=smtp-test
export PELLASTO_TEST_SMTP_MAILDIR=$dir/maildir
E
  if [[ -f $dir/ca.pem ]]; then
    echo "export PELLASTO_TLS_CA_FILE=$dir/ca.pem" >> "$env"
  fi

  if [[ -f $here/pop3_server.py ]]; then
    "$py" "$here/pop3_server.py" --host 127.0.0.1 --port "$pop3port" --maildir "$dir/pop3" \
      --user popuser --password pop-test > "$dir/log/pop3.log" 2>&1 &
    echo $! > "$dir/pop3.run.pid"
    wait_port "$pop3port" 10
    cat >> "$env" <<E
export PELLASTO_TEST_POP3_HOST=127.0.0.1
export PELLASTO_TEST_POP3_PORT=$pop3port
export PELLASTO_TEST_POP3_USER=popuser
export PELLASTO_TEST_POP3_PASSWORD=pop-test
export PELLASTO_TEST_POP3_MAILDIR=$dir/pop3
E
  fi

  if [[ -f $here/upload_server.py ]]; then
    "$py" "$here/upload_server.py" --host 127.0.0.1 --port "$httpport" --dir "$dir/upload" \
      > "$dir/log/upload.log" 2>&1 &
    echo $! > "$dir/upload.run.pid"
    wait_port "$httpport" 10
    cat >> "$env" <<E
export PELLASTO_PORTAL_URL=http://127.0.0.1:$httpport
export PELLASTO_TEST_UPLOAD_DIR=$dir/upload
E
  fi
  echo "services started; environment in $env"
}

stop() {
  [[ -d $dir ]] || return 0
  for f in "$dir"/*.run.pid; do
    [[ -e $f ]] && stop_pid "$f"
  done
  return 0
}

case "${1:-}" in
  start) start ;;
  stop) stop; echo "services stopped" ;;
  env) cat "$dir/env.sh" ;;
  *) echo "usage: $0 start|stop|env" >&2; exit 2 ;;
esac

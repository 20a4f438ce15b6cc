// A D-Bus session of a suite's own, which starts no service by itself, with or without an unlocked
// GNOME Keyring on it: the app given its address finds the desktop's keyring there, or none at all.
import { spawn, spawnSync, type ChildProcess } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";

export interface SessionBus {
  /** The environment that puts a program on this bus. */
  env: Record<string, string>;
  /** The secret a keyring item with these attributes holds, as `secret-tool lookup` reads it; null if none. */
  lookUp(attributes: Record<string, string>): string | null;
  /** Keeps `secret` in an item with these attributes, as `secret-tool store` does. */
  keep(attributes: Record<string, string>, label: string, secret: string): void;
  stop(): Promise<void>;
}

// No <servicedir>: nothing is started on demand, so a missing keyring stays missing.
const kConfig = `<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
`;

function firstLine(child: ChildProcess, what: string): Promise<string> {
  return new Promise((resolve, reject) => {
    let text = "";
    const timer = setTimeout(() => reject(new Error(`${what} did not start`)), 10_000);
    child.stdout?.setEncoding("utf8");
    child.stdout?.on("data", (chunk: string) => {
      text += chunk;
      const end = text.indexOf("\n");
      if (end >= 0) {
        clearTimeout(timer);
        resolve(text.slice(0, end).trim());
      }
    });
    child.once("exit", (code) => reject(new Error(`${what} ended (${String(code)})`)));
  });
}

async function ended(child: ChildProcess): Promise<void> {
  if (child.exitCode !== null || child.signalCode !== null) return;
  const gone = new Promise<void>((resolve) => child.once("exit", () => resolve()));
  child.kill();
  await gone;
}

function hasOwner(env: Record<string, string>, name: string): boolean {
  const asked = spawnSync(
    "dbus-send",
    ["--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", `string:${name}`],
    { env: { ...process.env, ...env }, encoding: "utf8" },
  );
  return asked.stdout.includes("boolean true");
}

/** Starts the bus, and on it, when `withKeyring`, GNOME Keyring unlocked with an empty password. */
export async function startSessionBus({ withKeyring }: { withKeyring: boolean }): Promise<SessionBus> {
  const folder = mkdtempSync(path.join(tmpdir(), "quvo-e2e-bus-"));
  const config = path.join(folder, "session.conf");
  writeFileSync(config, kConfig);
  const daemon = spawn("dbus-daemon", [`--config-file=${config}`, "--nofork", "--print-address=1"], {
    stdio: ["ignore", "pipe", "ignore"],
  });
  const children: ChildProcess[] = [daemon];
  const stop = async () => {
    for (const child of children.reverse()) await ended(child);
    rmSync(folder, { recursive: true, force: true });
  };
  try {
    const env = { DBUS_SESSION_BUS_ADDRESS: await firstLine(daemon, "dbus-daemon") };
    if (withKeyring) {
      const keyringHome = path.join(folder, "keyring");
      const keyring = spawn("gnome-keyring-daemon", ["--foreground", "--unlock", "--components=secrets"], {
        env: { ...process.env, ...env, HOME: keyringHome, XDG_DATA_HOME: path.join(keyringHome, "data"), XDG_RUNTIME_DIR: folder },
        stdio: ["pipe", "ignore", "ignore"],
      });
      children.push(keyring);
      keyring.stdin?.end("\n"); // the empty password, ended by a newline, unlocks the login keyring it makes
      const start = Date.now();
      while (!hasOwner(env, "org.freedesktop.secrets")) {
        if (Date.now() - start > 10_000) throw new Error("gnome-keyring-daemon did not take the Secret Service name");
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
    }
    return {
      env,
      lookUp(attributes) {
        const found = spawnSync("secret-tool", ["lookup", ...Object.entries(attributes).flat()], {
          env: { ...process.env, ...env },
          encoding: "utf8",
        });
        return found.status === 0 && found.stdout !== "" ? found.stdout : null;
      },
      keep(attributes, label, secret) {
        const kept = spawnSync("secret-tool", ["store", `--label=${label}`, ...Object.entries(attributes).flat()], {
          env: { ...process.env, ...env },
          input: secret,
          encoding: "utf8",
        });
        if (kept.status !== 0) throw new Error(`secret-tool store failed: ${kept.stderr}`);
      },
      stop,
    };
  } catch (error) {
    await stop();
    throw error;
  }
}

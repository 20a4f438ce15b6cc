// A sound server of a suite's own for the meeting captures: speakers that nobody hears (a null sink,
// whose monitor the capture records) and a silent microphone, off the session bus.
import { spawn, type ChildProcess } from "node:child_process";
import { existsSync } from "node:fs";
import path from "node:path";

const socketIn = (folder: string) => path.join(folder, "native");

/** What the app's PULSE_SERVER is set to for the server started in `folder`. */
export function soundServerAddress(folder: string): string {
  return `unix:${socketIn(folder)}`;
}

export async function startSoundServer(folder: string): Promise<ChildProcess> {
  const socket = socketIn(folder);
  const server = spawn(
    "pulseaudio",
    [
      "--daemonize=no",
      "-n",
      "--exit-idle-time=-1",
      "--use-pid-file=no",
      "--disable-shm=yes",
      "--log-target=stderr",
      "--log-level=error",
      "-L",
      `module-native-protocol-unix socket=${socket}`,
      "-L",
      "module-null-sink sink_name=meeting_speakers",
      "-L",
      "module-null-source source_name=meeting_microphone",
    ],
    {
      env: {
        ...process.env,
        HOME: folder,
        XDG_RUNTIME_DIR: folder,
        XDG_CONFIG_HOME: folder,
        DBUS_SESSION_BUS_ADDRESS: "unix:path=/nonexistent",
      },
      stdio: ["ignore", "ignore", "inherit"],
    },
  );
  const end = Date.now() + 10_000;
  while (!existsSync(socket)) {
    if (Date.now() > end || server.exitCode !== null) throw new Error("the sound server did not start");
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  return server;
}

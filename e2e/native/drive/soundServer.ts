// A sound server of a suite's own: speakers that nobody hears (a null sink, whose monitor a meeting
// capture records) and a microphone, off the session bus. The microphone is silent, or, for the talk
// loop, a line the test speaks into: a second null sink whose monitor is remapped into an ordinary
// source, so the app opens it as it would a real microphone.
import { execFile, spawn, type ChildProcess } from "node:child_process";
import { existsSync } from "node:fs";
import path from "node:path";

const socketIn = (folder: string) => path.join(folder, "native");

/** What the app's PULSE_SERVER is set to for the server started in `folder`. */
export function soundServerAddress(folder: string): string {
  return `unix:${socketIn(folder)}`;
}

const kVoiceLine = "voice_line";
const kVoiceMicrophone = "voice_microphone";

const silentMicrophone = ["-L", "module-null-source source_name=meeting_microphone"];
const spokenMicrophone = [
  "-L",
  `module-null-sink sink_name=${kVoiceLine}`,
  "-L",
  `module-remap-source master=${kVoiceLine}.monitor source_name=${kVoiceMicrophone}`,
];

export interface SoundServerOptions {
  /** The default microphone hears what `speakIntoMicrophone` plays (silent otherwise). */
  spokenMicrophone?: boolean;
}

export async function startSoundServer(folder: string, options: SoundServerOptions = {}): Promise<ChildProcess> {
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
      ...(options.spokenMicrophone ? spokenMicrophone : silentMicrophone),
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
  if (options.spokenMicrophone) {
    await pactl(folder, "set-default-sink", "meeting_speakers");
    await pactl(folder, "set-default-source", kVoiceMicrophone);
  }
  return server;
}

const run = (command: string, args: string[]) =>
  new Promise<string>((resolve, reject) =>
    execFile(command, args, (error, stdout) => (error ? reject(error) : resolve(stdout))),
  );

export function pactl(folder: string, ...args: string[]): Promise<string> {
  return run("pactl", [`--server=${soundServerAddress(folder)}`, ...args]);
}

/** Plays a WAV into the spoken microphone's line and resolves when it has been played. */
export async function speakIntoMicrophone(folder: string, wavPath: string): Promise<void> {
  await run("paplay", [`--server=${soundServerAddress(folder)}`, `--device=${kVoiceLine}`, wavPath]);
}

/**
 * The recording streams taking the spoken microphone's sound now (not corked). The page may read
 * "Listening" before the engine's capture has reached the sound server; words played before that are
 * heard by nobody.
 */
export async function microphoneListeners(folder: string): Promise<number> {
  const sources = await pactl(folder, "list", "short", "sources");
  const microphone = sources.split("\n").find((line) => line.split("\t")[1] === kVoiceMicrophone)?.split("\t")[0];
  if (microphone === undefined) throw new Error("the sound server has no spoken microphone");
  const fromMicrophone = new RegExp(`^\\s*Source: ${microphone}$`, "m");
  const listed = await pactl(folder, "list", "source-outputs");
  return listed.split(/^Source Output #/m).filter((output) => fromMicrophone.test(output) && /^\s*Corked: no$/m.test(output)).length;
}

/** The system voice's streams playing now (the `say` tool speaks with espeak-ng); the web view's own
 * audio output is a stream too, for as long as its audio context runs, so streams are told by program. */
export async function voiceStreams(folder: string): Promise<number> {
  const listed = await pactl(folder, "list", "sink-inputs");
  return listed.split(/^Sink Input #/m).filter((input) => /application\.process\.binary = "espeak-ng"/.test(input)).length;
}

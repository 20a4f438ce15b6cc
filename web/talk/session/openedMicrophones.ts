// Counts the microphone streams the page opens, by whichever code opens them, and the tracks of them
// still live, so that the end-to-end checks can tell that nothing listens after a pause. Only the talk
// test hook installs it.

export interface OpenedMicrophones {
  /** Streams opened since it was installed. */
  opened(): number;
  /** Their tracks that have not been stopped: the system's microphone indicator is on while any is. */
  liveTracks(): number;
}

/** Wraps `devices.getUserMedia`, so a stream is counted whoever asks for it. */
export function countOpenedMicrophones(devices: Pick<MediaDevices, "getUserMedia">): OpenedMicrophones {
  const streams: MediaStream[] = [];
  const open = devices.getUserMedia.bind(devices);
  devices.getUserMedia = async (constraints) => {
    const stream = await open(constraints);
    streams.push(stream);
    return stream;
  };
  return {
    opened: () => streams.length,
    liveTracks: () => streams.flatMap((stream) => stream.getTracks()).filter((track) => track.readyState === "live").length,
  };
}

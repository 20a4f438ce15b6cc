// The recorder of one utterance: the first container the browser can record, else the browser's own choice.

const kRecorderTypes = ["audio/webm;codecs=opus", "audio/webm", "audio/ogg;codecs=opus", "audio/ogg"];

export interface RecorderClass {
  new (stream: MediaStream, options?: MediaRecorderOptions): MediaRecorder;
  isTypeSupported?: (type: string) => boolean;
}

/** Undefined when nothing listed is supported or the browser offers no way to ask. */
export function recorderType(recorder: Pick<RecorderClass, "isTypeSupported">): string | undefined {
  const isTypeSupported = recorder.isTypeSupported?.bind(recorder);
  return isTypeSupported ? kRecorderTypes.find((type) => isTypeSupported(type)) : undefined;
}

export function createRecorder(stream: MediaStream, recorder: RecorderClass = MediaRecorder): MediaRecorder {
  const mimeType = recorderType(recorder);
  return mimeType === undefined ? new recorder(stream) : new recorder(stream, { mimeType });
}

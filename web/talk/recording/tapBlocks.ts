// The sample tap's processor half, on the audio thread in a worklet or on the page thread behind a script
// processor, apart from the worklet's globals so that it can be tested: while switched on, each render
// quantum's input is mixed down to mono and gathered into blocks, so the page gets a few dozen messages
// a second rather than one every 128 frames. Switched off it does nothing.
import type { TapCommand, TapReport } from "./tapMessages";

export const kTapBlockFrames = 2_048;

export class TapBlocks {
  private isOn = false;
  private block = new Float32Array(kTapBlockFrames);
  private filled = 0;

  constructor(private readonly post: (report: TapReport, transfer?: Transferable[]) => void) {}

  receive(command: TapCommand): void {
    if (command.kind === "on") {
      this.isOn = true;
    } else if (command.kind === "off") {
      this.flush();
      this.isOn = false;
    } else {
      this.flush();
      this.post({ kind: "flushed", id: command.id });
    }
  }

  /** One render quantum of the input's channels (none while the source is silent or gone). */
  process(channels: readonly Float32Array[]): void {
    if (!this.isOn || channels.length === 0) return;
    const frames = channels[0]?.length ?? 0;
    const share = 1 / channels.length;
    for (let frame = 0; frame < frames; frame += 1) {
      let sum = 0;
      for (const channel of channels) sum += channel[frame] ?? 0;
      this.block[this.filled] = sum * share;
      this.filled += 1;
      if (this.filled === kTapBlockFrames) this.flush();
    }
  }

  private flush(): void {
    if (this.filled === 0) return;
    const samples = this.block.slice(0, this.filled);
    this.filled = 0;
    this.post({ kind: "samples", samples }, [samples.buffer]);
  }
}

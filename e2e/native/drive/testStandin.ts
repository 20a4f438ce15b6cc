// The stand-in a suite starts for itself: quiet, on a free port, streaming talk replies without a pause
// unless the suite asks for one.
import { defaultOptions, type StandinOptions } from "../../../standins/server/options";
import { startStandin, type StandinServer } from "../../../standins/server/server";

export function startTestStandin(settings: Partial<StandinOptions> = {}): Promise<StandinServer> {
  return startStandin({ ...defaultOptions(), streamDelayMs: 0, ...settings }, { log: () => {} });
}

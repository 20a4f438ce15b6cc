// What every area of the stand-in shares: settings, state, clock, log and the sign-in machinery.
import { MagicLinks } from "./auth/magicLinks";
import { PhoneCodes } from "./auth/phoneCodes";
import { TokenIssuer } from "./auth/tokens";
import type { Clock } from "./clock";
import { FaultSwitches } from "./faults/faultSwitches";
import type { StandinOptions } from "./options";
import type { StandinState } from "./store/state";

export interface Services {
  options: StandinOptions;
  state: StandinState;
  clock: Clock;
  log: (line: string) => void;
  tokens: TokenIssuer;
  phoneCodes: PhoneCodes;
  magicLinks: MagicLinks;
  faults: FaultSwitches;
}

export function makeServices(
  options: StandinOptions,
  state: StandinState,
  clock: Clock,
  log: (line: string) => void,
): Services {
  return {
    options,
    state,
    clock,
    log,
    tokens: new TokenIssuer(state, clock, options.tokenTtlSeconds),
    phoneCodes: new PhoneCodes(clock, options.fixedCode),
    magicLinks: new MagicLinks(clock),
    faults: new FaultSwitches(options.faults),
  };
}

export function isoNow(services: Services): string {
  return new Date(services.clock.now()).toISOString();
}

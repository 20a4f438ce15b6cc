// Entry of the stand-in for the maker's servers and the cloud recognizer: `scripts/standin PORT [options]`.
//
// One process on 127.0.0.1, one port, four surfaces:
//   /                       the main API: the page's "/api/…" paths without "/api" ("/talk",
//                           "/memory/extract") and the few it names bare ("/auth/refresh", "/stt-key")
//   /second/…               the second backend ("/second/permits", "/second/users/me")
//   /v1/speech:recognize    the cloud recognizer, checking the `key` query parameter
//   /__standin/…            for tests only: last sign-in code or link, received requests, fault switches
// Sign-in codes and links are printed here instead of being sent; replies say they are the stand-in's.
import { kUsage, parseOptions, UsageError, type StandinOptions } from "./options";
import { startStandin } from "./server";

function optionsOrExit(): StandinOptions {
  try {
    return parseOptions(process.argv.slice(2), process.env);
  } catch (error) {
    if (!(error instanceof UsageError)) throw error;
    console.error(`standin: ${error.message}\n${kUsage}`);
    process.exit(2);
  }
}

const options = optionsOrExit();
startStandin(options)
  .then((server) => {
    console.log(
      `[standin] listening on ${server.url} (main API at /, second backend at /second, ` +
        `recognizer at /v1/speech:recognize${options.dataFile ? `, data in ${options.dataFile}` : ""})`,
    );
    const stop = () => {
      server.close().then(
        () => process.exit(0),
        () => process.exit(1),
      );
    };
    process.once("SIGINT", stop);
    process.once("SIGTERM", stop);
  })
  .catch((error: unknown) => {
    console.error(`standin: could not start: ${error instanceof Error ? error.message : String(error)}`);
    process.exit(1);
  });

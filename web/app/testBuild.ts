// Whether this bundle is the one built for the app's own end-to-end checks and benchmarks
// (`vite build --mode testbuild`). Vite writes the mode into the bundle as a literal, so the shipped
// build drops whatever sits behind this test together with every module only that code imports.
export const isTestBuild: boolean = import.meta.env.MODE === "testbuild";

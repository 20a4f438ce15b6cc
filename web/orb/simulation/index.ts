// The particles' motion: the simulation that moves them each frame, the flow field that stirs them and
// the steering that turns props into its inputs.
export { MAX_RESTING_STEP_SECONDS, MAX_STEP_SECONDS, OrbSimulation, type OrbInputs, type ParticleForces } from "./orbSimulation";
export { OrbSteering } from "./orbSteering";

// Temporary: keeps the platform library buildable until the engine stand-in lands.

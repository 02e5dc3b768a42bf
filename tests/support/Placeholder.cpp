// Temporary: keeps the test support library buildable until shared fixtures land.
